/// A function that waits: `co_await Seconds(1)`, `NextFrame()`, `EndOfFrame()`, or another routine, which then runs to
/// its end. Hand one to `Component::StartRoutine`.
///
/// Take parameters by value and never write a routine as a capturing lambda. g++ 12 frees a temporary inside a
/// `co_await` expression twice, so give a sub-routine with such arguments a name first:
/// `Routine load = Load(name, [this] { ... }); co_await load;`.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

constexpr Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// After this frame has been drawn.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
constexpr Wait Seconds(double seconds) { return seconds > 0 ? Wait{Wait::Kind::GameTime, seconds} : NextFrame(); }
constexpr Wait RealSeconds(double seconds) { return seconds > 0 ? Wait{Wait::Kind::RealTime, seconds} : NextFrame(); }

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs up to the next wait and answers true, or to the end and answers false. An error is thrown on from here.
    bool Resume() { return Resume(frame_); }
    Wait Waiting() const { return frame_.promise().wait; }

    struct promise_type {
        /// Runs a sub-routine at once, and suspends its caller only if it waits.
        struct Call {
            promise_type* caller;
            Frame callee;

            bool await_ready() const { return !Resume(callee); }
            void await_suspend(Frame) const {
                caller->callee = callee;
                caller->wait = callee.promise().wait;
            }
            void await_resume() const {
                if (callee.promise().error) std::rethrow_exception(callee.promise().error);
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        Call await_transform(const Routine& routine) { return {this, routine.frame_}; }

        Wait wait;
        Frame callee;  // Owned by a `Routine` in this routine's frame.
        std::exception_ptr error;
    };

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    static bool Resume(Frame frame);
    static bool Step(Frame frame);

    Frame frame_;
};
