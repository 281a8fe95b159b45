/*
 * Compares, trims and splits names byte by byte, with case folded for A to Z alone. Same and
 * Contains fold letters as they compare and so build no new strings.
 */
#include "data/tables/Names.h"

#include <algorithm>

namespace Names {

namespace {

char LowerLetter(char letter) {
    // Other bytes pass unchanged, so accented UTF-8 letters stay intact but match only in the same
    // case.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

// The result is a view into `text` and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    // For " a b " the first and last letters are at 1 and 3, which gives a length of 3 and keeps
    // the inner blank.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool Same(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, {}, LowerLetter, LowerLetter);
}

bool Contains(std::string_view text, std::string_view part) {
    const auto same = [](char first, char second) { return LowerLetter(first) == LowerLetter(second); };
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

std::string Slug(std::string_view name) {
    std::string slug = Lower(name);
    std::ranges::replace(slug, ' ', '_');
    return slug;
}

std::vector<std::string> Split(std::string_view text) {
    // Starting with one piece makes an empty text give one empty piece; "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == ',') {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace Names
