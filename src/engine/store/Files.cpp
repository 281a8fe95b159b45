/*
 * Reads, replaces, extends and removes plain files through POSIX calls, and turns a failed call
 * into a thrown error that carries the path and the text of `errno`. Write and Append share the
 * helpers above them: the folder is made, a descriptor opened, the bytes put through it, and its
 * closing checked. Write works on a draft beside the target and renames it last, while Append adds
 * to the target directly. Exists, Size and DeleteFolder answer or finish quietly instead of
 * throwing on a file system error.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    // The source is left with -1, so the descriptor is closed once only.
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The old descriptor passes to `other`, whose destructor closes it.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    /// Closes it, and answers whether everything written reached the file.
    bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

// Reads `errno`, so it must follow the failed call before anything else can change it.
[[noreturn]] void FailTo(std::string_view verb, const std::string& path) {
    Fail("cannot {} {}: {}", verb, path, std::strerror(errno));
}

// An error is left to the opening that follows, which fails and names the file.
void MakeFolderOf(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
}

/// Opens `path` as a new file of our own. Whatever has the name (a link, a pipe, a file left by a kill) is removed
/// first: following it would write wherever it leads.
Descriptor MakeNew(const std::string& path, int flags) {
    constexpr int Always = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    Descriptor file(open(path.c_str(), Always | flags, 0666));
    // O_EXCL makes open fail with EEXIST on any taken name. The name is then removed and tried
    // once more; if it is taken again in between, the call fails instead of looping.
    if (!file && errno == EEXIST && unlink(path.c_str()) == 0)
        file = Descriptor(open(path.c_str(), Always | flags, 0666));
    if (!file) FailTo("write", path);
    return file;
}

/// Only a plain file that no other name leads to is ours to add to. Opening a pipe does not wait for a reader.
Descriptor OpenOwn(const std::string& path, int flags) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags));
    struct stat status {};
    // The checks are made on the open descriptor and not on the path, so they hold for the very
    // file that will be written. A link count of 2 means a second name leads to it.
    if (file && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) return file;
    if (!file && errno == ENOENT) return MakeNew(path, flags);
    // ELOOP tells of a link and ENXIO of a pipe without a reader: both go on to be replaced.
    // Another error, such as a refused permission, ends here with the entry untouched.
    if (!file && errno != ELOOP && errno != ENXIO) FailTo("write", path);
    return MakeNew(path, flags);
}

void Put(const Descriptor& file, const std::string& path, std::string_view bytes) {
    // A write may take fewer bytes than asked: if 4096 of 10000 go through, the next turn starts
    // at 4096. An interrupted call is repeated from the same place.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) FailTo("write", path);
        done += static_cast<std::size_t>(count);
    }
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) { return fs::path(folder) / name; }

std::string UrlOf(const std::string& path) {
    std::string url = "file://";
    for (const char letter : fs::absolute(path).string()) {
        // Unsigned, since a negative char is not a valid argument for isalnum and would not format
        // as two hex digits. A space becomes %20.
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
    // On an error file_size returns the largest value of its type, which must not pass for a size.
    return error ? 0 : size;
}

std::string Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) FailTo("read", path);
    std::string bytes;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // A count of 0 ends the loop both at the end of the file and on an error; only this tells them
    // apart.
    if (std::ferror(file.get())) FailTo("read", path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, const std::function<void(const std::string&)>& check) {
    const std::string draft = path + ".part";
    try {
        MakeFolderOf(path);
        Descriptor file = MakeNew(draft, 0);
        Put(file, draft, bytes);
        // The bytes must be on the disk before the rename, or a power cut could leave the new name
        // on an incomplete file. The draft is closed before `check` opens it by name.
        if (fsync(file.get()) != 0 || !file.Close()) FailTo("write", draft);
        if (check) check(draft);
        if (std::rename(draft.c_str(), path.c_str()) != 0) FailTo("write", path);
    } catch (const std::exception&) {
        unlink(draft.c_str());
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    Descriptor file = OpenOwn(path, O_APPEND);
    Put(file, path, bytes);
    if (!file.Close()) FailTo("write", path);
}

void Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) FailTo("delete", path);
}

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "clover-acres-XXXXXX";
    // mkdtemp writes the chosen name over the six X in place, so `path` then holds the real
    // folder.
    if (!mkdtemp(path.data())) FailTo("make", path);
    return path;
}

void DeleteFolder(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Files
