/// The base of the panels that stand beside a tapped object and leave the farm open around them. A press anywhere else
/// closes one and still goes through, so one tap leads from plot to plot.
#pragma once

#include "ui/shell/Panel.h"

class Button;

class ObjectPanel : public Panel {
public:
    /// The tutorial switches it off while the panel is needed.
    Handle<Button> btnClose;

private:
    void Update() override;
};
