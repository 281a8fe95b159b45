/// A label that counts from one number to another.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

class UITextNumber : public Component {
public:
    /// When empty, the label on its own object.
    Handle<Label> uiText;
    /// Optional: for each change, and for the end.
    std::string soundCount;
    std::string soundCompleted;

    /// Replaces a count that is under way. `onDone` runs at every change of the number.
    void DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime = 0,
                     const std::string& fomat = "{0}", Action onDone = {});
    void SetText(std::string_view text);

private:
    void Created() override;
};
