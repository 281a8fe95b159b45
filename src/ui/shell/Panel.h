/// The base of the feature panels. One is active until the first frame and then only while shown, so it hears events
/// only while it is on screen.
#pragma once

#include "framework/GameComponent.h"
#include "framework/panels/UIAnimation.h"

class Panel : public GameComponent {
public:
    Handle<UIAnimation> uIAnimation;

    /// A panel that shows something given to it declares its own `Show(...)`, and calls this one.
    void Show() { uIAnimation->Show(); }
    /// Does nothing to a hidden panel. From this call on, the panel takes no input.
    virtual void Hide() { uIAnimation->Hide(); }
    bool IsOpen() const { return uIAnimation->IsOpen(); }
};
