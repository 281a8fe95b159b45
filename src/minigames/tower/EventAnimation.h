/// The hook on the hero's house for the moment at which a floor starts to grow. The host plays the effect, so it has
/// nothing to do.
#pragma once

#include "engine/scene/Component.h"

class EventAnimation : public Component {
public:
    void EventFxFloorHouse() {}
};
