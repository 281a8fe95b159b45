#include "framework/panels/TextExtend.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace TextExtend {

namespace {

/// The first `share` of the text, without cutting a character in two.
std::string Beginning(const std::string& text, float share) {
    auto length = static_cast<std::size_t>(static_cast<float>(text.size()) * share);
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    return text.substr(0, length);
}

char Scrambled(ScrambleMode mode) {
    const char first = mode == ScrambleMode::Numerals ? '0' : mode == ScrambleMode::Uppercase ? 'A' : 'a';
    return static_cast<char>(first + Random::Cosmetic().Int(0, mode == ScrambleMode::Numerals ? 10 : 26));
}

}  // namespace

void DOText(Label& text, int start, int end, float time, float delay, const std::string& format, Action onChange,
            Action onEnd) {
    const auto write = [&text, format](int value) { text.SetText(fmt::format(fmt::runtime(format), value)); };
    auto count = [write, start, end, onChange = std::move(onChange), shown = start](float share) mutable {
        const auto value = static_cast<int>(std::floor(start + (static_cast<double>(end) - start) * share));
        if (std::exchange(shown, value) == value) return;
        write(value);
        if (onChange) onChange();
    };

    Tweens::Kill(text);
    Tween& tween = Tweens::Value(text, 0, 1, time, std::move(count)).SetDelay(delay);
    tween.OnComplete([write, end, onEnd = std::move(onEnd)] {
        write(end);
        if (onEnd) onEnd();
    });
    if (time <= 0 && delay <= 0) tween.Complete();
}

void DOText(Label& text, const std::string& start, const std::string& end, float time, float delay,
            const std::string& format, Action onDone, ScrambleMode scrambleMode) {
    const auto reveal = [&text, start, end = fmt::format(fmt::runtime(format), end), scrambleMode](float share) {
        std::string shown = Beginning(end, share);
        if (scrambleMode == ScrambleMode::None) shown += start.substr(Beginning(start, share).size());
        while (scrambleMode != ScrambleMode::None && shown.size() < end.size()) shown += Scrambled(scrambleMode);
        text.SetText(shown);
    };
    Tweens::Kill(text);
    text.SetText(start);
    Tweens::Value(text, 0, 1, time, reveal).SetDelay(delay).OnComplete(std::move(onDone));
}

}  // namespace TextExtend
