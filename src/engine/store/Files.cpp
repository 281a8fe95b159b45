#include "engine/store/Files.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void FailTo(std::string_view verb, const std::string& path) {
    Fail("cannot {} {}: {}", verb, path, std::strerror(errno));
}

File Put(const std::string& path, const char* mode, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file) FailTo("write", path);
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) FailTo("write", path);
    if (std::fflush(file.get()) != 0) FailTo("write", path);
    return file;
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) { return fs::path(folder) / name; }

std::string UrlOf(const std::string& path) {
    std::string url = "file://";
    for (const char letter : fs::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = std::isalnum(byte) || std::strchr("/-_.~", letter);
        url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return url;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::uint64_t Size(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::string Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) FailTo("read", path);
    std::string bytes;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) FailTo("read", path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".part";
    try {
        const File file = Put(draft, "wb", bytes);
        if (fsync(fileno(file.get())) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) FailTo("write", path);
    } catch (const std::exception&) {
        unlink(draft.c_str());
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes) { Put(path, "ab", bytes); }

void Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) FailTo("delete", path);
}

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "clover-acres-XXXXXX";
    if (!mkdtemp(path.data())) FailTo("make", path);
    return path;
}

void DeleteFolder(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Files
