#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/Database.h"
#include "engine/store/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* LogSuffix = "-wal";
constexpr const char* IndexSuffix = "-shm";
constexpr const char* MakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

/// With this log a commit waits for no disk, and a power cut may lose the last frames but never part of one.
const Database& Prepared(const Database& database) {
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    database.Execute(MakeTable);
    return database;
}

enum class Entry { Missing, File, Other };

/// A link counts as what it leads to. One that leads nowhere is no file, and neither is a folder, a pipe or a device.
Entry EntryAt(const std::string& path) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return Entry::Missing;
    return fs::is_regular_file(fs::status(path, error)) ? Entry::File : Entry::Other;
}

/// By anything at all, a link that leads nowhere included.
bool IsTaken(const std::string& path) { return EntryAt(path) != Entry::Missing; }

bool HasTables(const Database& database) { return Database::Statement(database, "SELECT 1 FROM sqlite_master").Step(); }

/// Works on a full disk and in a read-only folder too.
Database OpenToRead(const std::string& path) {
    if (Files::Size(path + LogSuffix) == 0) return {path, Database::Access::ReadFrozen};
    try {
        Database database(path, Database::Access::Read);
        HasTables(database);
        return database;
    } catch (const DatabaseError&) {
        // Reading the log takes an index file, unless nobody else may look: then the index stays in memory.
        Database database(path, Database::Access::Read);
        database.Execute("PRAGMA locking_mode = EXCLUSIVE");
        return database;
    }
}

/// A file that holds no table of ours, however it came to be so, is damaged: only a missing one is new.
PrefEntries ReadEntries(const Database& database) {
    Database::Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Column(0) != PrefValue("ok")) throw DatabaseError("inconsistent", true);

    PrefEntries entries;
    for (Database::Statement rows(database, "SELECT CAST(key AS TEXT), value FROM prefs"); rows.Step();) {
        std::optional<PrefValue> key = rows.Column(0);
        std::optional<PrefValue> value = rows.Column(1);
        if (key && value) entries.emplace(std::get<std::string>(std::move(*key)), std::move(*value));
    }
    return entries;
}

bool HoldsEntries(const std::string& path) {
    try {
        return EntryAt(path) == Entry::File && !ReadEntries(OpenToRead(path)).empty();
    } catch (const DatabaseError&) {
        return false;
    }
}

/// The bytes of a save with an empty table. Written in one step, a new save is there whole or not at all.
std::string NewSaveImage() {
    const Database database("a new save", Database::Access::Memory);
    database.Execute(MakeTable);
    return database.Image();
}

/// A reader of a read-only save leaves an index file that it could not make writable, and SQLite then lets no writer
/// in. Holding the lock we are its only user, and SQLite makes it again from the log.
void DropIndexThatCannotBeWritten(const std::string& database) {
    const std::string index = database + IndexSuffix;
    if (access(index.c_str(), W_OK) != 0 && errno == EACCES) unlink(index.c_str());
}

}  // namespace

struct SaveFile::Writer {
    explicit Writer(const std::string& path) : database(path, Database::Access::Write) {}

    /// Over the old value in place. The row of a key is found once, by the key, and then written by its number, which
    /// takes a third less work; a key that has no row yet gets one.
    void Put(const std::string& key, const PrefValue& value) {
        if (const auto row = rows.find(key); row != rows.end()) {
            byNumber->change.With(row->second, key, value).Step();
            if (database.ChangedRows() > 0) return;
            rows.erase(row);
        }
        change.Run(key, &value);
        if (database.ChangedRows() == 0) add.Run(key, &value);
        if (!byNumber) return;
        // A table made by hand may hold a key twice: each write of such a key goes by the key, to all of its rows.
        Database::Statement& find = byNumber->find;
        const std::optional<PrefValue> number = find.With(key).Step() ? find.Column(0) : std::nullopt;
        if (number && !find.Step()) rows.emplace(key, std::get<std::int64_t>(*number));
        find.Reset();
    }

    void Erase(const std::string& key) {
        rows.erase(key);
        erase.Run(key);
    }

    /// A table made by hand may have no row numbers; then every write goes by the key.
    struct ByNumber {
        explicit ByNumber(const Database& database) : change(database, ChangeSql), find(database, FindSql) {}

        static constexpr const char* ChangeSql = "UPDATE prefs SET value = ?3 WHERE rowid = ?1 AND key = ?2";
        static constexpr const char* FindSql = "SELECT rowid FROM prefs WHERE key = ?";
        Database::Statement change;
        Database::Statement find;
    };

    static std::optional<ByNumber> TryByNumber(const Database& database) {
        try {
            return std::optional<ByNumber>(std::in_place, database);
        } catch (const DatabaseError&) {
            return {};
        }
    }

    Database database;
    Database::Statement change{Prepared(database), "UPDATE prefs SET value = ?2 WHERE key = ?1"};
    Database::Statement add{database, "INSERT INTO prefs(key, value) VALUES(?, ?)"};
    Database::Statement erase{database, "DELETE FROM prefs WHERE key = ?"};
    std::optional<ByNumber> byNumber = TryByNumber(database);
    /// The number of the row of each key written since the connection was opened, which drops them all.
    std::unordered_map<std::string, std::int64_t, PrefKeyHash, std::equal_to<>> rows;
};

SaveFile::SaveFile(std::string folder)
    : folder_(std::move(folder)),
      path_(folder_ + "/save.db"),
      copyPath_(folder_ + "/save.db.last-good"),
      database_(path_) {
    // A write beyond the file size limit should fail like any other, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

SaveFile::~SaveFile() {
    writer_.reset();
    for (const int lock : locks_) close(lock);
}

// The lock is on a folder: that works where nothing can be written, and ends with the process.
bool SaveFile::Lock() {
    if (!locks_.empty()) return true;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    LockFolder(folder_);
    if (locks_.empty()) return false;
    if (EntryAt(path_) == Entry::File) {
        database_ = fs::canonical(path_).string();
        const fs::path real = fs::path(database_).parent_path();
        if (!fs::equivalent(real, folder_)) LockFolder(real);
    }
    return true;
}

void SaveFile::LockFolder(const std::string& folder) {
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) return;
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        for (const int held : std::exchange(locks_, {})) close(held);
        Fail("the game is already running on the save in {}: close it first, or choose another folder with --save",
             folder);
    }
    locks_.push_back(lock);
}

SaveFile::Contents SaveFile::Load() {
    if (!Lock()) return {};
    const Entry entry = EntryAt(path_);
    if (entry == Entry::Missing) return LoadCopy(true);
    if (entry == Entry::File) {
        if (std::optional<PrefEntries> entries = ReadAndKeepCopy()) return {std::move(*entries)};
    }
    // What cannot be moved aside now is moved at the first write, which is tried again until it can be.
    mustSetAside_ = true;
    try {
        SetAside(path_, entry == Entry::File ? "is damaged" : "is not a file");
        mustSetAside_ = false;
    } catch (const std::exception& error) {
        Log::Warning("{} stays where it is for now: {}", path_, error.what());
    }
    return LoadCopy(false);
}

SaveFile::Contents SaveFile::LoadCopy(bool isSaveMissing) {
    if (!IsTaken(copyPath_)) return {{}, !isSaveMissing};
    try {
        if (EntryAt(copyPath_) == Entry::File) {
            PrefEntries entries = ReadEntries(OpenToRead(copyPath_));
            isFromCopy_ = true;
            return {std::move(entries), true};
        }
    } catch (const DatabaseError& error) {
        if (!error.isDamage) Fail("cannot read the copy of the save {}: check its permissions", error.what());
    }
    try {
        SetAside(copyPath_);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be kept: {}", copyPath_, error.what());
    }
    return {{}, true};
}

std::optional<PrefEntries> SaveFile::ReadAndKeepCopy() const {
    try {
        const Database database = OpenToRead(database_);
        PrefEntries entries = ReadEntries(database);
        // An empty table is no new farm while the copy holds one: it has lost the entries that the copy still has.
        if (entries.empty() && HoldsEntries(copyPath_)) return {};
        try {
            Files::Write(copyPath_, database.Image());
        } catch (const std::exception& error) {
            Log::Warning("no spare copy of the save was made: {}", error.what());
        }
        return entries;
    } catch (const DatabaseError& error) {
        if (error.isDamage) return {};
        Fail("cannot read the save {}: check its permissions", error.what());
    }
}

// The log goes first: a kill in between leaves the save without it, which is damaged or an older frame, but never
// a log without its save that would be read into the next one.
void SaveFile::SetAside(const std::string& path, std::string_view problem) const {
    std::string aside;
    for (int number = 1; aside.empty() || IsTaken(aside) || IsTaken(aside + LogSuffix); ++number) {
        aside = fmt::format("{}.damaged-{}", path_, number);
    }
    // A link is moved, and what it leads to stays as it is.
    const bool isLink = fs::is_symlink(fs::symlink_status(path));
    if (!isLink && Files::Size(path + LogSuffix) > 0) fs::rename(path + LogSuffix, aside + LogSuffix);
    fs::rename(path, aside);
    if (!isLink) Files::Delete(path + IndexSuffix);
    Log::Warning("{} {}; it has been kept as {}", path, problem, aside);
}

std::unique_ptr<SaveFile::Writer> SaveFile::MakeWriter() {
    if (mustSetAside_) {
        SetAside(path_);
        mustSetAside_ = false;
    }
    if (!IsTaken(path_)) {
        // A log left without its save would be read into the new one.
        if (IsTaken(path_ + LogSuffix)) SetAside(path_ + LogSuffix);
        Files::Delete(path_ + IndexSuffix);
        Files::Write(path_, isFromCopy_ ? Files::Read(copyPath_) : NewSaveImage());
        database_ = path_;
    }
    isFromCopy_ = false;
    DropIndexThatCannotBeWritten(database_);
    return std::make_unique<Writer>(database_);
}

void SaveFile::Write(const PrefEntries& entries, const PrefKeys& changed) {
    if (locks_.empty()) {
        // A save that turns up only now was never loaded, and must not be mixed with this run's.
        if (IsTaken(path_)) Fail("{} could not be read at the start: start the game again", path_);
        if (!Lock()) Fail("cannot make the folder {}", folder_);
    }
    // A failure drops the connection, which rolls back; the next try starts from a new one.
    std::unique_ptr<Writer> writer = writer_ ? std::move(writer_) : MakeWriter();
    writer->database.Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        if (const auto entry = entries.find(key); entry != entries.end()) {
            writer->Put(key, entry->second);
        } else {
            writer->Erase(key);
        }
    }
    writer->database.Execute("COMMIT");
    writer_ = std::move(writer);
}
