/// The preference store's folder on disk: save.db, the copy made at the last good start, and the lock on both.
#pragma once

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

    explicit SaveFile(std::string folder);
    ~SaveFile();

    /// Throws, having touched nothing, when another copy of the game holds the save or the save may not be read.
    /// Only a folder with neither the save nor its copy holds a new farm.
    Contents Load();
    /// Stores the `changed` keys, deleting those that `entries` lacks: all of them, or none and throws.
    void Write(const PrefEntries& entries, const PrefKeys& changed);

private:
    struct Writer;

    /// False when there is no such folder and none can be made.
    bool Lock();
    /// Also locks the folder that a link named save.db leads to, so that two ways to one save meet at one lock.
    void LockFolder(const std::string& folder);
    /// None when the file is damaged.
    std::optional<PrefEntries> ReadAndKeepCopy() const;
    Contents LoadCopy(bool isSaveMissing);
    /// Moves whatever is named `path` out of the way under a new name, its log with it, and logs the problem.
    void SetAside(const std::string& path, std::string_view problem = "is damaged") const;
    /// Finishes what the start could not: moves the damaged save aside and puts the copy or a new file in its place.
    std::unique_ptr<Writer> MakeWriter();

    std::string folder_;
    std::string path_;
    std::string copyPath_;
    /// What SQLite opens: save.db, or the file that it links to.
    std::string database_;
    std::vector<int> locks_;
    bool mustSetAside_ = false;
    /// The entries came from the copy, which is to become the save at the first write.
    bool isFromCopy_ = false;
    std::unique_ptr<Writer> writer_;
};
