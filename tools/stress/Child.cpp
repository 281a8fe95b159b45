/*
 * Runs work in a forked copy of the process and brings its report back as CBOR through a memory
 * file that both sides hold open. The child fills one static report and sends it at its end or
 * just before it kills itself. The parent waits, reads the file, and derives a fault from the exit
 * status only if the report names none.
 */
#include "stress/Child.h"

#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, counts, fault, clock, holdings, deadlines, isInTutorial, isPressing)

namespace {

// In a child: its own report, and the nameless file that takes it to the parent.
Report ownReport;
int ownFile = -1;

void SendReport() {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(ownReport);
    if (write(ownFile, bytes.data(), bytes.size()) != std::ssize(bytes)) std::abort();
}

std::string FaultOf(int status, bool hasReported) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status) == 0 ? "" : fmt::format("the game exited with status {}", WEXITSTATUS(status));
    }
    // The signal of the timer that Allow sets.
    if (WTERMSIG(status) == SIGVTALRM) return "the game hangs";
    // A SIGKILL after a report is the planned end by Die; without a report it counts as a death.
    return WTERMSIG(status) == SIGKILL && hasReported ? ""
                                                      : fmt::format("the game died: {}", strsignal(WTERMSIG(status)));
}

}  // namespace

Child::Child(const std::function<void(Report&)>& work) : file_(memfd_create("report", 0)) {
    // Output still buffered here would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    if (file_ < 0 || (process_ = fork()) < 0) Fail("cannot start a process: {}", std::strerror(errno));
    if (process_ > 0) return;

    ownReport = {};
    ownFile = file_;
    try {
        work(ownReport);
    } catch (const std::exception& error) {
        ownReport.fault = error.what();
    }
    SendReport();
    std::exit(EXIT_SUCCESS);
}

Report Child::Join() const {
    int status = 0;
    waitpid(process_, &status, 0);
    // Opening the file anew reads from its start; the shared descriptor stands where the child's
    // write ended.
    const std::string bytes = Files::Read(fmt::format("/proc/self/fd/{}", file_));
    close(file_);
    Report report = bytes.empty() ? Report{} : nlohmann::json::from_cbor(bytes).get<Report>();
    if (report.fault.empty()) report.fault = FaultOf(status, !bytes.empty());
    return report;
}

void Child::Die() {
    SendReport();
    std::raise(SIGKILL);
    std::abort();
}

void Child::Allow(int seconds) {
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}
