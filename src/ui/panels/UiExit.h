/// Asks whether to quit; on yes it thanks the player, shows an interstitial and quits.
#pragma once

#include "ui/shell/Panel.h"

class UiExit : public Panel {
public:
    /// Covers the question and its buttons.
    Handle<Object> objThank;

    void Show();
    void Btn_Yes_Click();
    void DelayQuit();
};
