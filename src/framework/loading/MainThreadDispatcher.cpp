/*
 * Lets any thread hand work to the main thread. `Enqueue` appends a routine under the lock, and
 * the `Update` of the registered component starts the waiting routines in the order they came.
 * Work enqueued before a dispatcher exists waits in the queue until one is there.
 */
#include "framework/loading/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/scene/World.h"

namespace {

// Not a `Handle`, which only the main thread may read.
std::atomic<MainThreadDispatcher*> instance;
// Recursive, because a routine that the drain starts may enqueue more.
std::recursive_mutex queueMutex;
std::deque<Routine> executionQueue;

// Gives a plain action the form of a routine, so that one queue serves both.
Routine RunNextFrame(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    MainThreadDispatcher* dispatcher = instance;
    if (!dispatcher) Fail("the MainThreadDispatcher object could not be found: it must be added to the scene");
    return *dispatcher;
}

bool MainThreadDispatcher::Exists() { return instance != nullptr; }

void MainThreadDispatcher::Enqueue(Action action) { Enqueue(RunNextFrame(std::move(action))); }

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::scoped_lock lock(queueMutex);
    executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Created() {
    // The first component wins. A later one stays unregistered, and its `Update` and `Destroyed`
    // do nothing.
    if (Exists()) return;
    instance = this;
    if (dontDestroyOnLoad) Owner().SetParent(&World::Persistent());
}

void MainThreadDispatcher::Update() {
    if (instance != this) return;
    const std::scoped_lock lock(queueMutex);
    while (!executionQueue.empty()) {
        // Taken out before it starts, because starting it may add to the queue. The loop then
        // reaches the additions in the same drain.
        Routine routine = std::move(executionQueue.front());
        executionQueue.pop_front();
        StartRoutine(std::move(routine));
    }
}

void MainThreadDispatcher::Destroyed() {
    // Only the registered dispatcher may clear the queue, or a spare one would drop work still
    // waiting. Routines left at this point are never started.
    if (instance != this) return;
    instance = nullptr;
    const std::scoped_lock lock(queueMutex);
    executionQueue.clear();
}
