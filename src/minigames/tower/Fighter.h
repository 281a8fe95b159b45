/// What the tower's hero and its foes have in common: a figure with a health number over its head.
#pragma once

#include "framework/GameComponent.h"

class Rig;
class WorldText;

class Fighter : public GameComponent {
public:
    int heathCurrent = 0;
    Handle<Rig> skeletonAnimation;
    Handle<Object> soulExplosionOrange;

protected:
    /// Shows the number on `text`, and makes the badge that carries it jump.
    void ShowHeath(WorldText& text) const;
};
