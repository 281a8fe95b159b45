/// The console, and the two ways in which errors travel: `Fail` raises one, `Guarded` logs it and carries on.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` as well as to standard error; answers the sink it replaces.
Sink SetSink(Sink sink);
/// Lines below this level are kept off standard error. The sink still gets them.
void SetConsoleLevel(LogLevel level);
void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

/// For faults only: a logged error fails the test or play script that is running.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

[[noreturn]] void Raise(fmt::string_view format, fmt::format_args arguments);

}  // namespace Log

/// Throws a `std::runtime_error` with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    Log::Raise(format, fmt::make_format_args(arguments...));
}

/// Runs `call`; an error that it throws is logged and goes no further.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}
