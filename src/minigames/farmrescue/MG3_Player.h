/// The hero of the farm-rescue game. It walks its waypoints by itself, waits at stops, and wins at the end of the path
/// unless it meets a hazard first.
#pragma once

#include <string>

#include "minigames/farmrescue/MG3_Animal.h"

struct MessagerKeyHandle;

/// Something that the hero wears; an index into its skin objects.
enum class MG3_SkinPlayer { raft };

class MG3_Player : public MG3_Animal {
public:
    /// One for each look.
    std::vector<std::string> sounds;
    std::vector<Handle<Object>> skinPlayers;

    /// Puts the hero at `pos` and sets it walking. `speed` is in world units a second.
    void Init(const std::vector<MG3_SkinPlayer>& skins, std::vector<Handle<Object>> listMove, float speed, Vec2 pos);
    void Idle(bool isIdle);
    /// Wears these and no others.
    void ActiveSkin(const std::vector<MG3_SkinPlayer>& skins);

    void TriggerBegin(Collider& other) override;
    void TriggerEnd(Collider& other) override;

private:
    void Enabled() override;
    void Update() override;
    void AfterFrame() override;

    void TakeNextWaypoint();
    void Redirect(const MessagerKeyHandle& key);
    void ReachStop(const Object& stop);
    void OnGameWinHandle() { Finish("cheer"); }
    void OnGameLostHandle() { Finish("faint"); }
    void Finish(std::string_view clip);

    std::vector<Handle<Object>> listMove_;
    Handle<Object> posNext_;
    std::size_t tempIndex_ = 0;
    Vec2 posStart_;
    Vec2 posEnd_;
    Vec2 oldPos_;  // Where the progress was last reported.
    float runSpeed_ = 0;
    bool isMove_ = false;
    bool useSkin_ = false;
    bool isFinished_ = false;  // Won or lost: no stop that opens and no stone that falls changes that.
};
