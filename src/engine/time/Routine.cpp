#include "engine/time/Routine.h"

bool Routine::Resume(Frame frame) {
    if (Step(frame)) return true;
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return false;
}

// A sub-routine's error is left in its promise, so that it is thrown where its caller awaits it.
bool Routine::Step(Frame frame) {
    promise_type& promise = frame.promise();
    if (promise.callee && Step(promise.callee)) {
        promise.wait = promise.callee.promise().wait;
        return true;
    }
    promise.callee = {};
    if (!frame.done()) frame.resume();
    return !frame.done();
}
