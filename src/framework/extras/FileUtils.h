/// Names and ids from the last part of a path or an address.
#pragma once

#include <string>
#include <string_view>

namespace FileUtils {

/// "music/Main Theme.v2.ogg" gives "Main Theme". Empty when the last part has no ".".
std::string GetNameByPath(std::string_view pathOrUrl);
/// The name, with each " - ", "-" and " " as "_".
std::string GetIdByPath(std::string_view pathOrUrl);

}  // namespace FileUtils
