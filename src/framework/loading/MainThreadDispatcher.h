/// The one place where another thread enters the game: it hands over work that then runs on the main thread.
#pragma once

#include "engine/scene/Component.h"

class MainThreadDispatcher : public Component {
public:
    bool dontDestroyOnLoad = true;

    // All four may be called from any thread.

    /// Throws when there is no dispatcher.
    static MainThreadDispatcher& Instance();
    static bool Exists();
    /// `action` runs one frame after the frame that takes it from the queue.
    static void Enqueue(Action action);
    static void Enqueue(Routine routine);

private:
    void Created() override;
    void Update() override;
    void Destroyed() override;
};
