/// The text of play scripts: lines, and the words on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptLine {
    /// Empty for standard input.
    std::string file;
    int number = 0;
    std::string text;
};

struct Word {
    std::string text;
    /// It was written as a JSON string, and `text` is what that stands for.
    bool isQuoted = false;
};

std::vector<ScriptLine> ReadScript(const std::string& path);
/// Up to the comment, if there is one. Throws on a malformed string.
std::vector<Word> SplitWords(std::string_view line);
/// The options of each "#!" line.
std::vector<std::vector<std::string>> RunsOf(const std::vector<ScriptLine>& script);

/// None unless all of `text` is one finite number.
std::optional<double> ParseNumber(std::string_view text);
