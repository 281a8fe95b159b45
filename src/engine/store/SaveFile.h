/// The preference store's folder on disk: save.db, the copy made at the last good start, and the lock on both.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefValue.h"

class SaveFile {
public:
    struct Contents {
        PrefEntries entries;
        /// The save was damaged or missing; the entries are the copy's, if there was a good one.
        bool wasDamaged = false;
    };

    /// Without a check of its own, only an empty save is taken to show less play than a copy that holds entries.
    explicit SaveFile(std::string folder, PlayCheck showsLessPlay = {});
    ~SaveFile();

    /// Throws, having touched nothing, when another copy of the game holds the save or the save may not be read.
    /// Only a folder with neither the save nor its copy holds a new farm. A save that holds anything but the table of
    /// entries, or shows less play than the copy, is damaged.
    Contents Load();
    /// Stores the `changed` keys, deleting those that `entries` lacks: all of them, or none and throws. Where the file
    /// that was loaded is gone or another has taken its place, the whole of `entries` is written to a new one.
    void Write(const PrefEntries& entries, const PrefKeys& changed);

private:
    struct Writer;
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    /// False when there is no such folder and none can be made.
    bool Lock();
    /// Also locks the folder that a link named save.db leads to, so that two ways to one save meet at one lock.
    void LockFolder(const std::string& folder);
    /// Locks the file that save.db is, wherever it is named from, and answers what it is.
    std::optional<Identity> LockSave();
    /// Lets go of every lock, and tells that another copy of the game holds `what`.
    [[noreturn]] void Refuse(const std::string& what);
    /// The copy's entries; none when it is missing, damaged or not a plain file.
    std::optional<PrefEntries> ReadCopy() const;
    Contents LoadCopy(bool isSaveMissing);
    void KeepCopy(const std::string& image, const PrefEntries& entries) const;
    /// Moves whatever is named `path` out of the way under a new name, its log with it, and logs the problem.
    void SetAside(const std::string& path, std::string_view problem = "is damaged") const;
    /// Whether save.db is still the file that this run loaded or made.
    bool IsOwnFile() const;
    /// Puts a new file that holds `entries` in the place of whatever is there, which is set aside. Changes `own_`.
    void MakeAnew(const PrefEntries& entries);

    std::string folder_;
    std::string path_;
    std::string copyPath_;
    PlayCheck showsLessPlay_;
    /// What SQLite opens: save.db, or the file that it links to.
    std::string database_;
    std::vector<int> locks_;
    int saveLock_ = -1;
    /// The file that this run loaded or made, and alone writes to; none once it has turned out damaged.
    std::optional<Identity> own_;
    std::unique_ptr<Writer> writer_;
};
