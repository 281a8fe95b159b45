/// The tower game's hero. It drops onto its house's foundation, and is then dragged from floor to floor.
#pragma once

#include "minigames/tower/Fighter.h"
#include "minigames/tower/TowerInterfaces.h"

class Animator;

class Player : public Fighter, public IPreviousPosition, public IBusy {
public:
    static constexpr const char* Tag = "Player";
    static constexpr const char* FoundationTag = "mong_house";

    static inline Handle<Player> instance;

    Handle<WorldText> heathText;
    Handle<Object> roundHitBlue;
    Handle<Object> khoi;
    /// The house, which has as many upper floors as its "floor" says.
    Handle<Animator> animatorFloor;
    /// Bounces while its "nhun" is set.
    Handle<Animator> animNhun;
    /// Set by a release; the first foe that the hero touches takes it.
    bool canAttack = false;

    void SetPreviousPosition(Vec2 pos) override { prevPos_ = pos; }
    void SetBusy(bool busy) override { busy_ = busy; }
    void AddHeathCurrent(int heath);
    int GetHeathCurrent() const { return heathCurrent; }
    /// Whether drags are ignored just now: the hero is falling into place or fighting.
    bool IsBusy() const { return busy_; }
    /// Marks an emptied floor, for the next release to break away.
    void SetCanDestroyFloor(Object& floor);
    void Tesst() const { ShowHeath(*heathText); }

    void PointerDrag() override;
    void PointerUp() override;
    void CollisionBegin(Collider& other) override;

private:
    void Created() override;
    void Enabled() override { Listen(EventID::OnDeath, &Player::OnDeathHandle); }

    void DelayPlay();
    Routine Land();
    Routine Bounce();
    void BreakMarkedFloor();
    void ShowHouse() const;
    void OnDeathHandle();
    void DelayDeath();

    /// Where a release that finds no foe puts the hero.
    Vec2 prevPos_;
    /// Falling or fighting.
    bool busy_ = false;
    bool canDestroyFloor_ = false;
    Handle<Object> floorToDestroy_;
    /// How many floors have been broken away.
    int indexFloor_ = 0;
};
