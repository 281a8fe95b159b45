/*
 * Keeps the player's place as a step, a sub-step and a running flag in `PlayerPrefSave`. Callers
 * move it with `Advance`, which does nothing unless the place matches, or with `GoTo`.
 */
#include "data/Tutorial.h"

#include <algorithm>
#include <optional>

#include "data/PlayerPrefSave.h"
#include "framework/PerRun.h"
#include "framework/events/EventDispatcherExtension.h"

namespace Tutorial {

namespace {

void Store(TutorialStep step, int subStep) {
    PlayerPrefSave::SetStepTutorial(static_cast<int>(step));
    PlayerPrefSave::SetStepTutorialCurrent(subStep);
}

}  // namespace

bool IsRunning() { return PlayerPrefSave::IsTutorial(); }

TutorialStep Step() { return static_cast<TutorialStep>(PlayerPrefSave::stepTutorial()); }

int SubStep() { return PlayerPrefSave::stepTutorialCurrent(); }

bool IsAt(TutorialStep step) { return IsRunning() && Step() == step; }

bool IsAt(TutorialStep step, int subStep) { return IsAt(step) && SubStep() == subStep; }

bool Advance(TutorialStep step, int from, int to) {
    if (!IsAt(step, from)) return false;
    GoTo(step, to);
    return true;
}

void GoTo(TutorialStep step, int subStep) {
    Store(step, subStep);
    // Posted after storing, so that listeners read the new place.
    Redraw();
}

void Redraw() { PostEvent(EventID::OnLoadTutorial); }

void Finish() {
    Store(TutorialStep::Done, 0);
    PlayerPrefSave::SetIsTutorial(false);
}

// The last step claimed starts empty, so the first call in a run is true; asked twice in step 3,
// it answers true, then false.
bool ClaimGift() {
    static PerRun<std::optional<TutorialStep>> lastGift;
    return std::exchange(*lastGift, Step()) != Step();
}

// With `count` 5, a later round gives 2 to a holder of 3 and 0 to a holder of 8.
int Gift(int count, int held, bool isFirstTime) { return isFirstTime ? count : count - std::min(held, count); }

}  // namespace Tutorial
