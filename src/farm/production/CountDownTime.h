/// A countdown of whole seconds that is kept in the save, and so goes on while the game is closed.
#pragma once

#include <string>

#include "engine/scene/Object.h"

class CountDownTime : public Component {
public:
    /// Names the entries in the save. The owner makes it unique, usually with its building id.
    std::string keyId;
    /// Called at once by `Init` and then each second, for the last time with no seconds left and the flag set.
    Signal<> hanldeEvent;
    /// The seconds left at the last step.
    int timeCount = 0;

    /// Adds one beside `owner`, with `tick` as its handler.
    template <class T>
    static CountDownTime& AddTo(T& owner, void (T::*tick)()) {
        CountDownTime& countDown = owner.Owner().template Add<CountDownTime>();
        countDown.hanldeEvent.Connect(&owner, tick);
        return countDown;
    }

    /// A running countdown just goes on, a saved one resumes less the time away, a finished one stays finished, and a
    /// cleared one starts at `time`.
    void Init(std::string key, int time);
    /// Finishes at once, with one call of the handler.
    void SpeedUp();
    /// Leaves no seconds and no flag, so that the next `Init` starts afresh.
    void Clear();
    void SetKey(std::string key) { keyId = std::move(key); }
    /// Tells the countdown panel the seconds left.
    void PostProgress() const;

    /// The seconds left; negative when the time away was longer.
    int timeLife() const;
    void SetTimeLife(int seconds);
    bool isComplete() const;
    void SetIsComplete(bool value);

private:
    /// The names of the entries, made again only once `keyId` has changed: they are read several times a second.
    struct Keys {
        std::string id;
        std::string time;
        std::string isComplete;
    };

    const Keys& KeysNow() const;
    Routine Run();
    void Step();

    Handle<Task> routine_;
    mutable Keys keys_;
};
