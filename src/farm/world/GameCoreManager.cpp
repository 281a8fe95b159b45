/*
 * Ties the farm scene together: `Created` opens the restore period of `TimeAway`, and `FirstFrame`
 * schedules its end, the advert and the once-a-second time stamp. View events become camera
 * requests through `CameraCue`. The state handlers drive the time scale, which `PauseGame` sets to
 * 0 and `ResumeGame` puts back from `timeScaleAtPause_`.
 */
#include "farm/world/GameCoreManager.h"

#include "data/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "farm/world/CameraCue.h"
#include "farm/world/TimeAway.h"
#include "services/ads/AdsManager.h"
#include "ui/shell/GameShell.h"

namespace {

// Seconds after the farm starts.
constexpr float AdvertDelay = 2;
/// The last of the start-up work is the factories', at 4 seconds.
constexpr float RestoredAfter = 4.5f;

constexpr float StampInterval = 1;
constexpr float CompleteDelay = 2;
constexpr std::string_view HarborKey = "H";

}  // namespace

void GameCoreManager::Created() {
    GameManagerBase::Created();
    TimeAway::BeginRestore();
}

void GameCoreManager::Enabled() {
    Listen(EventID::OnViewCamTutorial, &GameCoreManager::OnViewCamTutorialHandle);
    Listen(EventID::OnViewLocationHarbor, &GameCoreManager::OnViewLocationHarborHandle);
    Listen(EventID::OnViewLocationHome, &GameCoreManager::OnViewLocationHomeHandle);
}

void GameCoreManager::FirstFrame() {
    GameManagerBase::FirstFrame();
    CallAfter(AdvertDelay, &GameCoreManager::DelayAdFirtOpen);
    CallAfter(RestoredAfter, TimeAway::EndRestore);
    StartRoutine(KeepStampCurrent());
}

void GameCoreManager::AfterFrame() {
    if (Input::KeyHeld(HarborKey)) CameraCue::PanTo(posHarbor->Position());
}

// A run that is killed gets no last call, and must not count the time played as time away.
Routine GameCoreManager::KeepStampCurrent() {
    while (true) {
        // Real seconds, because `PauseGame` sets the time scale to 0 and the stamp has to stay
        // current through a pause as well.
        co_await RealSeconds(StampInterval);
        TimeAway::StampNow();
    }
}

void GameCoreManager::ApplicationPaused(bool /*isPaused*/) { TimeAway::StampNow(); }

void GameCoreManager::ApplicationQuit() { TimeAway::StampNow(); }

void GameCoreManager::Destroyed() { TimeAway::StampNow(); }

void GameCoreManager::OnViewLocationHomeHandle() { CameraCue::PanTo(posHome->Position()); }

void GameCoreManager::OnViewLocationHarborHandle() { CameraCue::PanTo(posHarbor->Position()); }

// Outside these three steps the request moves nothing.
void GameCoreManager::OnViewCamTutorialHandle() {
    const auto showAt = [](TutorialStep step, const Object& target) {
        if (Tutorial::IsAt(step)) CameraCue::HoldOn(target.Position());
    };
    showAt(TutorialStep::BuildHenhouse, *tfTutorialCage);
    showAt(TutorialStep::BuildFoodProcessor, *tfTutorialFactory);
    showAt(TutorialStep::BuildLand, *tfTutorialLand);
}

// The exchange reads the flag and sets it in one go. The flag lives in the shell, so a later farm
// start that finds the same shell shows no second advert.
void GameCoreManager::DelayAdFirtOpen() {
    if (!std::exchange(GameShell::Current()->isFirtOpen, true)) AdsManager::ShowAdOpening();
}

void GameCoreManager::OnPointerDownHandle() {
    if (GameStateManager::CurrentState() == GameState::Pause) GameStateManager::Play();
}

// Sets the scale outright, so that going from a pause straight to idle does not leave the farm at
// scale 0.
void GameCoreManager::IdleGame(const StateData& /*data*/) {
    Time::SetScale(1);
    Announce("IdleGame");
}

void GameCoreManager::PauseGame(const StateData& /*data*/) {
    Announce("PauseGame");
    // Saved before the 0 goes in: a game paused at scale 2 resumes at 2, not at 1.
    timeScaleAtPause_ = Time::Scale();
    Time::SetScale(0);
}

void GameCoreManager::ResumeGame(const StateData& /*data*/) {
    Announce("ResumeGame");
    Time::SetScale(timeScaleAtPause_);
}

void GameCoreManager::WaitingGameComplete(const StateData& /*data*/) {
    Tweens::Delay(*this, CompleteDelay, [] {
        // The state may have changed during the 2 seconds, and then the completion is dropped.
        if (GameStateManager::CurrentState() == GameState::WaitComplete) GameStateManager::Complete();
    });
}
