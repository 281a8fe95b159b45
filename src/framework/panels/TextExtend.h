/// Tweens of a label's text. Each replaces those that the label has.
#pragma once

#include <string>

#include "engine/base/Signal.h"

class Label;

namespace TextExtend {

/// What stands in for the characters that are not yet revealed.
enum class ScrambleMode { None, Uppercase, Lowercase, Numerals };

/// Counts from `start` to `end`, written with a format such as "{0}". Without a time it is over at once.
void DOText(Label& text, int start, int end, float time, float delay, const std::string& format, Action onChange,
            Action onEnd);
/// Turns one text into another, from the left.
void DOText(Label& text, const std::string& start, const std::string& end, float time, float delay,
            const std::string& format, Action onDone, ScrambleMode scrambleMode);

}  // namespace TextExtend
