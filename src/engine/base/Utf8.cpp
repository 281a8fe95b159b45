/*
 * Converts between UTF-8 and code points, and changes case by decoding, mapping each character
 * through one table of capitals and encoding again. Decoding never stops at bad input: it puts in
 * a replacement character and goes on with the bytes that are left. Malformed text therefore comes
 * back from a change of case with replacements in it.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t LastCharacter = 0x10ffff;
/// The first characters that need two, three and four bytes.
constexpr char32_t FirstOfLength[] = {0x80, 0x800, 0x10000};

/// Every `step`-th character from `first` to `last` is a capital, whose small letter is `offset` further on.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t offset;
    char32_t step;

    bool Has(char32_t c) const { return c >= first && c <= last && (c - first) % step == 0; }
};

// The split after Ö leaves out ×, which would otherwise become ÷. Where capitals and small letters
// alternate, the step is 2: Ā is 0x100, ā is 0x101, and the next capital is 0x102.
constexpr Capitals AllCapitals[] = {
    {U'A', U'Z', 32, 1}, {U'À', U'Ö', 32, 1}, {U'Ø', U'Þ', 32, 1}, {U'Ā', U'Į', 1, 2},
    {U'Ĺ', U'Ň', 1, 2},  {U'Ŋ', U'Ŷ', 1, 2},  {U'Ź', U'Ž', 1, 2},  {U'Ơ', U'Ơ', 1, 1},
    {U'Ư', U'Ư', 1, 1},  {U'Ạ', U'Ỹ', 1, 2},  {U'Ѐ', U'Џ', 80, 1}, {U'А', U'Я', 32, 1},
};

char32_t Upper(char32_t c) {
    for (const Capitals& capitals : AllCapitals) {
        // For a `c` smaller than the offset the unsigned subtraction wraps to a huge value, which
        // lies beyond every `last`.
        if (capitals.Has(c - capitals.offset)) return c - capitals.offset;
    }
    return c;
}

char32_t Lower(char32_t c) {
    for (const Capitals& capitals : AllCapitals) {
        if (capitals.Has(c)) return c + capitals.offset;
    }
    return c;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& c : characters) c = map(c);
    return Utf8::Encode(characters);
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t c = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks a sequence is left in the text, since it may start the next
        // character: 0xc3 followed by "A" gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        c = c << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses a character written with more bytes than it needs, such as 0xc0 0x80 for zero.
    return c < FirstOfLength[length - 2] || c > LastCharacter ? Replacement : c;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    constexpr unsigned LeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t c : characters) {
        // Counts the continuation bytes. For é, 0xe9, that is one: the lead is 0xc0 | 3 = 0xc3,
        // and the loop adds 0x80 | 0x29 = 0xa9.
        int tail = 0;
        for (const char32_t first : FirstOfLength) tail += c >= first;
        text += static_cast<char>(LeadMarks[tail] | c >> 6 * tail);
        while (tail-- > 0) text += static_cast<char>(0x80 | (c >> 6 * tail & 0x3f));
    }
    return text;
}

std::string Utf8::ToUpper(std::string_view text) { return Mapped(text, Upper); }

std::string Utf8::ToLower(std::string_view text) { return Mapped(text, Lower); }
