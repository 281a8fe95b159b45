/*
 * Formats each message once, then prints it to standard error if its level is high enough and
 * passes it to the sink, if one is set. `Raise` formats in the same way but throws the text.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Log {
namespace {

Sink currentSink;
LogLevel consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

// Returns the previous sink, so that a caller can put it back.
Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void SetConsoleLevel(LogLevel level) { consoleLevel = level; }

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    // Formatted before the level test, because the sink receives lines that the console leaves
    // out.
    const std::string line = fmt::vformat(format, arguments);
    if (level >= consoleLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (currentSink) currentSink(level, line);
}

void Raise(fmt::string_view format, fmt::format_args arguments) {
    throw std::runtime_error(fmt::vformat(format, arguments));
}

}  // namespace Log
