/// A foe in the tower. It runs the fight: the strictly greater number wins, and takes the loser's.
#pragma once

#include "minigames/tower/Fighter.h"

class Player;

class Enemy : public Fighter {
public:
    /// From one blow of a fight to the next.
    static constexpr float BlowSeconds = 0.833f;

    Handle<WorldText> textHeath;
    /// Where the hero stands to fight this foe.
    Handle<Object> checkpoint;
    Handle<Object> roundHitRed;
    /// Its floor listens.
    Signal<Enemy&> beaten;

    Vec2 GetCheckpoint() const { return checkpoint->Position(); }
    void Tesst() const { ShowHeath(*textHeath); }

    void TriggerStay(Collider& other) override;

private:
    void FirstFrame() override;

    Routine Fight(Handle<Player> hero);
    Routine AttackSounds();
    Routine Fall(Handle<Player> hero);
    Routine Prevail(Handle<Player> hero);
};
