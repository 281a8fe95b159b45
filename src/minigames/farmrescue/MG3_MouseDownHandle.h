/// A handle: something that the player presses once to bring it into the level.
#pragma once

#include <string>
#include <vector>

#include "framework/Enums.h"
#include "framework/GameComponent.h"

class MG3_MouseDownHandle : public GameComponent {
public:
    MG3_MouseHandle mG3_Mouse = MG3_MouseHandle::Eat;
    /// Shown by the press, or none.
    Handle<Object> objHandle;
    /// Disabled by the press: its own collider, those of its alternatives, and any hazard that it makes safe.
    std::vector<Handle<Collider>> boxs;
    /// The key that a `Raft` handle posts at once, and a `Fail` handle after a while.
    std::string nameHandle;

    void PointerDown() override;

private:
    void DelayContiniueMove();
};
