/// All text in the game is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// A malformed byte becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// For the Latin letters of European languages and Vietnamese, and for Cyrillic; anything else stays as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Utf8
