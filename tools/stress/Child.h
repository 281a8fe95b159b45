/// A copy of this process that does one piece of work and reports on it. Every launch of the game gets its own, so a
/// kill is a real one, and a crash or a hang ends only that launch.
#pragma once

#include <sys/types.h>

#include <functional>

#include "stress/Report.h"

class Child {
public:
    /// An error that `work` throws becomes the report's fault.
    explicit Child(const std::function<void(Report&)>& work);

    /// Waits for the end. Call it once.
    Report Join() const;

    /// Within the work: sends the report as it stands, and dies by SIGKILL.
    [[noreturn]] static void Die();
    /// Within the work: ends the process as hung, unless this is called again within so much processor time.
    static void Allow(int seconds);

private:
    int file_;
    pid_t process_ = 0;
};
