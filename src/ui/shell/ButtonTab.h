/// The buttons that switch a panel's tab. Those of one group keep exactly one lit, by hearing each other's event.
#pragma once

#include "framework/Enums.h"
#include "framework/GameComponent.h"

struct MessagerTab;

class ButtonTab : public GameComponent {
public:
    /// Optional: a badge, which goes when the tab is selected or left.
    Handle<Object> noti;
    /// The lit look.
    Handle<Object> select;
    TypeTab typeTab = TypeTab::TabShop;
    /// Which tab this is: of the shop, and of any other panel.
    TypeShop typeShop = TypeShop::Farms;
    TabName tabName = TabName::Food;

    void OnClick();
    void Selecet(bool isSelect);

private:
    void Created() override { Selecet(false); }
    void Enabled() override;

    void OnClickButtonTabHandle(const MessagerTab& tab);
};

/// Switches the tab without a look of its own.
class ButtonType : public Component {
public:
    TypeTab typeTab = TypeTab::TabStorage;
    TabName tabName = TabName::Food;

    void OnClick();
};
