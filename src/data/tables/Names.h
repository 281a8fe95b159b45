/// How the tables match and split names. Names are English, so case is that of ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Names {

std::string_view Trimmed(std::string_view text);
std::string Lower(std::string_view text);
/// Ignores case.
bool Same(std::string_view first, std::string_view second);
/// Ignores case.
bool Contains(std::string_view text, std::string_view part);
/// The name as sprites spell it: "Corn Bread" is "corn_bread".
std::string Slug(std::string_view name);
/// The pieces between commas, not trimmed.
std::vector<std::string> Split(std::string_view text);

}  // namespace Names
