/// The preference store's folder on disk: save.db, the copy made at the last good start, and the lock on both.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/store/PrefValue.h"

class SaveFile {
public:
    struct Contents {
        PrefEntries entries;
        /// The save was set aside; the entries are the copy's, if there was a good one.
        bool wasDamaged = false;
    };

    explicit SaveFile(std::string folder);
    ~SaveFile();

    /// Throws, having touched nothing, when another copy of the game holds the folder or the save may not be read.
    Contents Load();
    /// Stores the `changed` keys, deleting those that `entries` lacks: all of them, or none and throws.
    void Write(const PrefEntries& entries, const PrefKeys& changed);

private:
    struct Writer;

    /// False when there is no such folder and none can be made.
    bool Lock();
    /// None when the file is damaged.
    std::optional<PrefEntries> ReadAndKeepCopy() const;
    void SetAside() const;

    std::string folder_;
    std::string path_;
    std::string copyPath_;
    int lock_ = -1;
    std::unique_ptr<Writer> writer_;
};
