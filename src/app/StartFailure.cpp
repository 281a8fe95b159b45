#include "app/StartFailure.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace {

/// The system's message box does not wrap, and would cut a long line off at the screen's edges.
constexpr std::size_t LongestLine = 72;

/// Breaks the text at blanks; a longer word stands on a line of its own.
std::string Wrapped(std::string_view text) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (start > 0) {
            const bool fits = lines.size() - lineStart + 1 + word.size() <= LongestLine;
            lines += fits ? ' ' : '\n';
            if (!fits) lineStart = lines.size();
        }
        lines += word;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void ReportStartFailure(std::string_view problem, const AlertOutput& alert) {
    Log::Error("{}", problem);
    // The console's line reads on from the program's name; the window's stands alone, as a sentence.
    std::string sentence(problem);
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.ends_with('.')) sentence += '.';
    alert(Device::ProductName() + " cannot start", Wrapped(sentence));
}
