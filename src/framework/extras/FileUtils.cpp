/*
 * Cuts a name out of a path's last part and makes an id of it.
 */
#include "framework/extras/FileUtils.h"

std::string FileUtils::GetNameByPath(std::string_view pathOrUrl) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::string_view file = pathOrUrl.substr(pathOrUrl.rfind('/') + 1);
    const std::size_t dot = file.find('.');
    if (dot == std::string_view::npos) return "";
    // The dot is no blank, so the search stops there at the latest and never runs past the name.
    const std::string_view name = file.substr(0, dot).substr(file.find_first_not_of(Blanks));
    return std::string(name.substr(0, name.find_last_not_of(Blanks) + 1));
}

std::string FileUtils::GetIdByPath(std::string_view pathOrUrl) {
    std::string id = GetNameByPath(pathOrUrl);
    // The longest gap goes first: otherwise "A - B" would become "A___B", not "A_B".
    for (const std::string_view gap : {" - ", "-", " "}) {
        for (std::size_t at = id.find(gap); at != std::string::npos; at = id.find(gap, at))
            id.replace(at, gap.size(), "_");
    }
    return id;
}
