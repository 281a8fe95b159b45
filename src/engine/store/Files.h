/// Plain files outside the preference store and the assets. A failure throws an error that names the file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Files {

/// `name` inside `folder`; an absolute `name` stands as it is.
std::string Join(std::string_view folder, std::string_view name);
/// The "file://" address of `path`.
std::string UrlOf(const std::string& path);

bool Exists(const std::string& path);
/// In bytes; 0 when there is no such file.
std::uint64_t Size(const std::string& path);
std::string Read(const std::string& path);
/// Makes the folder if need be, and replaces the file in one step: a failure leaves the old one whole. The bytes go
/// first to a new file named `path` + ".part", which `check` may read and refuse by throwing. Whatever had that name
/// before, a link included, is replaced and not followed.
void Write(const std::string& path, std::string_view bytes,
           const std::function<void(const std::string& draft)>& check = {});
/// Adds to a plain file that no other name leads to; anything else of that name, a link included, is replaced by a
/// new file and not followed.
void Append(const std::string& path, std::string_view bytes);
/// A file that is not there is no failure.
void Delete(const std::string& path);

/// A new, empty folder among the system's temporary files.
std::string MakeTemporaryFolder();
/// Removes as much of the folder as it can, and never throws.
void DeleteFolder(const std::string& path);

}  // namespace Files
