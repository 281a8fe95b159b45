/*
 * Turns script text into numbered lines, lines into words, and words into numbers. RunsOf reads
 * the option lines, which SplitWords on its own would skip as comments.
 */
#include "playtest/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"

namespace {

// The carriage return is here because getline leaves it at the end of lines that close with CR LF.
constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view OptionsMark = "#!";

/// Of the JSON string that `text` starts with, quotes included.
std::size_t QuotedLength(std::string_view text) {
    // A backslash skips the character after it, so in "a\"b" the inner quote is passed over and
    // the length is 6.
    for (std::size_t index = 1; index < text.size(); index += text[index] == '\\' ? 2 : 1) {
        if (text[index] == '"') return index + 1;
    }
    Fail("the string {} has no closing quote", text);
}

}  // namespace

std::vector<ScriptLine> ReadScript(const std::string& path) {
    std::vector<ScriptLine> lines;
    std::istringstream contents(Files::Read(path));
    for (std::string text; std::getline(contents, text);) {
        // Blank and comment lines are kept, so that the numbers, from 1, match the file.
        lines.push_back({path, static_cast<int>(lines.size()) + 1, text});
    }
    return lines;
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        // A # starts a comment only where a word would begin: a#b is one word.
        if (line.empty() || line.front() == '#') return words;
        const bool isQuoted = line.front() == '"';
        const std::string_view word = line.substr(0, isQuoted ? QuotedLength(line) : line.find_first_of(Blanks));
        words.push_back({isQuoted ? Json::Parse(word, std::string(word)).Text() : std::string(word), isQuoted});
        // Advances by the raw length, quotes and escapes included, not by that of the decoded
        // text.
        line.remove_prefix(word.size());
    }
}

std::vector<std::vector<std::string>> RunsOf(const std::vector<ScriptLine>& script) {
    std::vector<std::vector<std::string>> runs;
    for (const ScriptLine& line : script) {
        if (!line.text.starts_with(OptionsMark)) continue;
        // A mark with nothing after it still counts as a run, one without options.
        runs.emplace_back();
        for (const Word& word : SplitWords(line.text.substr(OptionsMark.size()))) runs.back().push_back(word.text);
    }
    return runs;
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so 12x gives none, as do an empty text, 1e999 and inf.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}
