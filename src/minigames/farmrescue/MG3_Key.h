/// A pin. A tap pulls it, once; when it is out, it tells the pieces that it names.
#pragma once

#include <string>
#include <vector>

#include "farm/world/Tap.h"
#include "framework/GameComponent.h"

class Sequence;
class SpriteRenderer;

class MG3_Key : public GameComponent {
public:
    /// The part that moves, to `posTo` in `timeTo` seconds.
    Handle<Object> child;
    Handle<Object> posTo;
    float timeTo = 0.4f;
    /// These fade one after another once it is out.
    std::vector<Handle<SpriteRenderer>> spr;
    Handle<Collider> box;
    std::string nameObjectAction;
    Handle<Object> posPlayerMoveTo;

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;

private:
    void Enabled() override { Listen(EventID::OnConfinement, &MG3_Key::Pull); }
    void Disabled() override;

    void Pull();
    void FinishPull();

    Handle<Sequence> sequence_;
    TapRule tap_;
    bool isPulled_ = false;
};
