/// The two components that suit the label on their object to the device's language, each time it is enabled.
#pragma once

#include "engine/scene/Component.h"

/// Gives the label the language's font, and centres it.
class LanguagesFontNumber : public Component {
public:
    bool isNotChangAlignment = false;

protected:
    void Enabled() override;
};

/// Also translates the label's text.
class LanguagesText : public LanguagesFontNumber {
private:
    void Enabled() override;
};
