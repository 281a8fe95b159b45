/*
 * Counts seconds down in the save and calls the handler at every step. `Init` settles whether the
 * saved seconds go on, resume or start at `time`, and leaves the ticking to `Run`. `Step` ends
 * `Init`, `SpeedUp` and each tick alike: at 0 or less it sets the flag, and then it calls the
 * handler.
 */
#include "farm/production/CountDownTime.h"

#include "engine/store/Prefs.h"
#include "farm/world/TimeAway.h"
#include "framework/events/EventDispatcherExtension.h"
#include "framework/events/Messages.h"

void CountDownTime::Init(std::string key, int time) {
    const bool isRunning = key == keyId && routine_ && routine_->IsRunning() && timeLife() > 0;
    if (!isRunning) {
        keyId = std::move(key);
        const int timeAway = TimeAway::Claim(keyId);
        if (timeLife() > 0) {
            // With 120 seconds saved and 300 away this stores -180, which `Step` below turns into
            // the finished flag.
            SetTimeLife(timeLife() - timeAway);
        } else if (!isComplete()) {
            SetTimeLife(time);
        }
        StopTask(routine_);
        routine_ = StartRoutine(Run());
    }
    Step();
}

void CountDownTime::SpeedUp() {
    StopTask(routine_);
    SetTimeLife(0);
    Step();
}

void CountDownTime::Clear() {
    // A loop that is still waiting finds 0 when it wakes, and ends without calling the handler.
    SetTimeLife(0);
    SetIsComplete(false);
}

void CountDownTime::PostProgress() const { PostEvent(EventID::OnUpdateProgress, MessagerCountDown{keyId, timeLife()}); }

const CountDownTime::Keys& CountDownTime::KeysNow() const {
    if (keys_.time.empty() || keys_.id != keyId) keys_ = {keyId, "time" + keyId, "timeisComplete" + keyId};
    return keys_;
}

int CountDownTime::timeLife() const { return Prefs::GetInt(KeysNow().time); }

void CountDownTime::SetTimeLife(int seconds) { Prefs::SetInt(KeysNow().time, seconds); }

bool CountDownTime::isComplete() const { return Prefs::GetInt(KeysNow().isComplete) == 1; }

void CountDownTime::SetIsComplete(bool value) { Prefs::SetInt(KeysNow().isComplete, value ? 1 : 0); }

Routine CountDownTime::Run() {
    while (true) {
        co_await Seconds(1);
        const int secondsLeft = timeLife();
        if (secondsLeft <= 0) co_return;
        SetTimeLife(secondsLeft - 1);
        Step();
    }
}

void CountDownTime::Step() {
    if (timeLife() <= 0) SetIsComplete(true);
    // The handler may change the seconds, so `timeCount` is read only after it.
    hanldeEvent();
    timeCount = timeLife();
}
