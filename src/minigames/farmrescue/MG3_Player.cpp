/*
 * Walks the hero from waypoint to waypoint and turns what it touches into game events. Init has to
 * come first, as it sets the path and starts the walk; Update then steps towards posNext_ and
 * AfterFrame reports the progress. Contact with a stop pauses the walk and the end of that contact
 * resumes it, while a key event can swap the next target. Win and loss come back through the
 * listeners into Finish, which halts the hero for good.
 */
#include "minigames/farmrescue/MG3_Player.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "framework/events/Messages.h"
#include "minigames/CameraFollow.h"
#include "minigames/MiniGameHost.h"
#include "minigames/farmrescue/MG3.h"
#include "minigames/farmrescue/MG3_StopHandle.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"

namespace {

constexpr float BaseOrder = 100;

bool IsHazard(const Collider& other) {
    using namespace MG3::Tags;
    return other.Is(Enemy) || other.Is(Stone) || other.Is(Drill) || other.Is(Bait);
}

}  // namespace

void MG3_Player::Enabled() {
    Listen(EventID::OnCompleteKeyHandle, &MG3_Player::Redirect);
    Listen(EventID::OnGameWin, &MG3_Player::OnGameWinHandle);
    Listen(EventID::OnGameLost, &MG3_Player::OnGameLostHandle);
}

void MG3_Player::Init(const std::vector<MG3_SkinPlayer>& skins, std::vector<Handle<Object>> listMove, float speed,
                      Vec2 pos) {
    ActiveRandomAnimal();
    runSpeed_ = speed;
    Owner().SetPosition(pos);
    oldPos_ = posStart_ = pos;
    listMove_ = std::move(listMove);
    tempIndex_ = 0;
    // An empty path throws here, before back() is called, which is undefined on an empty vector.
    posNext_ = listMove_.at(0);
    posEnd_ = listMove_.back()->Position();
    CameraFollow::instance->SetTarget(Owner(), posEnd_);
    // Cleared before the skins go on: Idle(false) shows the walk, and a raft in the list then sets
    // useSkin_ again and hides it.
    useSkin_ = isFinished_ = false;
    Idle(false);
    ActiveSkin(skins);
}

void MG3_Player::Idle(bool isIdle) {
    isMove_ = !isIdle;
    ShowWalking(isMove_ && !useSkin_);
    SoundManager::Play(sounds.at(rd));
}

void MG3_Player::ActiveSkin(const std::vector<MG3_SkinPlayer>& skins) {
    // With all skins off first, an empty list undresses the hero. useSkin_ is not cleared here;
    // ReachStop does that itself.
    for (Object* skin : skinPlayers) skin->SetActive(false);
    for (const MG3_SkinPlayer skin : skins) {
        skinPlayers.at(static_cast<std::size_t>(skin))->SetActive(true);
        if (skin != MG3_SkinPlayer::raft) continue;
        useSkin_ = true;
        ShowWalking(false);
    }
}

void MG3_Player::Update() {
    if (!isMove_) return;
    if (Near(Owner().Position(), posNext_->Position())) TakeNextWaypoint();
    const Vec2 position = MoveTowards(Owner().Position(), posNext_->Position(), runSpeed_ * Time::Delta());
    Owner().SetPosition(position);
    SortByHeight(BaseOrder);
    // Height plays no part in the win: with posEnd_.x at 12, a hero at x = 12 has won, so the path
    // must end at its right-hand side.
    if (position.x < posEnd_.x) return;
    PostEvent(EventID::OnGameWin);
    PostEvent(EventID::OnStopHandle, true);
}

void MG3_Player::TakeNextWaypoint() {
    // Past the last waypoint the target stays as it is. A stop's nextPosMove stands in for the
    // waypoint just taken, and the index still counts that one.
    if (++tempIndex_ < listMove_.size()) posNext_ = listMove_[tempIndex_];
    const auto* stop = posNext_->Find<MG3_StopHandle>();
    if (stop && stop->nextPosMove) posNext_ = stop->nextPosMove;
}

void MG3_Player::AfterFrame() {
    if (!posNext_ || Near(Owner().Position(), oldPos_)) return;
    oldPos_ = Owner().Position();
    // Measured in a straight line: from 0 to 20, a hero at 5 has 15 / 20 = 0.75 left and reports
    // 0.25. A detour away from the end lowers it.
    const float progress = Distance(oldPos_, posEnd_) / Distance(posStart_, posEnd_);
    PostEvent(EventID::OnUpdateProgressG3, 1 - progress);
}

void MG3_Player::Redirect(const MessagerKeyHandle& key) {
    // tempIndex_ stays, so the waypoint that the hero was heading for is dropped, and the list
    // goes on with the one after it.
    if (key.posPlayerMoveTo) posNext_ = key.posPlayerMoveTo;
}

void MG3_Player::TriggerBegin(Collider& other) {
    if (isFinished_) return;
    if (other.Is(MG3::Tags::Stop)) {
        ReachStop(other.Owner());
    } else if (IsHazard(other)) {
        SoundManager::Play(Sounds::Attack);
        PostEvent(EventID::OnStopHandle, true);
        PostEvent(EventID::OnGameLost);
    } else if (other.Is(MG3::Tags::Raft)) {
        ActiveSkin({MG3_SkinPlayer::raft});
        other.Owner().SetActive(false);
    }
}

void MG3_Player::TriggerEnd(Collider& other) {
    if (isFinished_ || !other.Is(MG3::Tags::Stop)) return;
    Idle(false);
    PostEvent(EventID::OnStopHandle, false);
}

void MG3_Player::ReachStop(const Object& stop) {
    Idle(true);
    MiniGameHost::instance->ShowObjTutorial(true);
    PostEvent(EventID::OnStopHandle, true);
    if (stop.name != MG3::Names::Landing) return;
    ActiveSkin({});
    MG3::PostKey(stop.name);
    // The landing does not keep the hero waiting. The flag must fall before Idle(false), which
    // would otherwise leave the walk hidden.
    useSkin_ = false;
    Idle(false);
}

void MG3_Player::Finish(std::string_view clip) {
    // The first outcome holds: a loss after a win finds the flag set and plays no clip.
    if (std::exchange(isFinished_, true)) return;
    Idle(true);
    skeleton->Play(clip);
}
