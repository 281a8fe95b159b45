/// Shows an interstitial and then quits.
#pragma once

#include "engine/scene/Component.h"

class ExitGame : public Component {
public:
    void ExitGameHandle();
};
