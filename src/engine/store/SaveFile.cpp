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

/// With this log a commit waits for no disk, and a power cut may lose the last frames but never part of one.
const Database& Prepared(const Database& database) {
    database.Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return database;
}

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

}  // namespace

struct SaveFile::Writer {
    explicit Writer(const std::string& path) : database(path, Database::Access::Write) {}

    Database database;
    Database::Statement put{Prepared(database), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"};
    Database::Statement erase{database, "DELETE FROM prefs WHERE key = ?"};
};

SaveFile::SaveFile(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/save.db"), copyPath_(folder_ + "/save.db.last-good") {
    // A write beyond the file size limit should fail like any other, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

SaveFile::~SaveFile() {
    writer_.reset();
    if (lock_ >= 0) close(lock_);
}

// The lock is on the folder itself: that works where nothing can be written, and ends with the process.
bool SaveFile::Lock() {
    if (lock_ >= 0) return true;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(lock_, -1));
        Fail("the game is already running on the save in {}: close it first, or choose another folder with --save",
             folder_);
    }
    return lock_ >= 0;
}

SaveFile::Contents SaveFile::Load() {
    if (!Lock() || !Files::Exists(path_)) return {};
    if (std::optional<PrefEntries> entries = ReadAndKeepCopy()) return {std::move(*entries)};

    SetAside();
    if (Files::Exists(copyPath_)) {
        Files::Write(path_, Files::Read(copyPath_));
        if (std::optional<PrefEntries> entries = ReadAndKeepCopy()) return {std::move(*entries), true};
        SetAside();
    }
    Files::Delete(path_);
    return {{}, true};
}

std::optional<PrefEntries> SaveFile::ReadAndKeepCopy() const {
    try {
        // An empty file is a first start that was cut short, unless there has been a good one before.
        if (Files::Size(path_) == 0 && Files::Exists(copyPath_)) return {};
        const Database database = OpenToRead(path_);
        if (!HasTables(database)) return PrefEntries{};
        PrefEntries entries = ReadEntries(database);
        try {
            Files::Write(copyPath_, database.Image());
        } catch (const std::exception& error) {
            Log::Warning("no spare copy of the save was made: {}", error.what());
        }
        return entries;
    } catch (const DatabaseError& error) {
        if (error.isDamage) return {};
        Fail("cannot read the save {}: check its permissions and the free disk space", error.what());
    }
}

// The file itself stays until it is replaced, so that a kill in between finds it damaged again and not missing.
void SaveFile::SetAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path_, number);
    }
    Files::Write(aside, Files::Read(path_));
    if (Files::Size(path_ + LogSuffix) > 0) fs::rename(path_ + LogSuffix, aside + LogSuffix);
    Files::Delete(path_ + "-shm");
    Log::Warning("{} is damaged; it has been kept as {}", path_, aside);
}

void SaveFile::Write(const PrefEntries& entries, const PrefKeys& changed) {
    if (lock_ < 0) {
        // A save that turns up only now was never loaded, and must not be mixed with this run's.
        if (Files::Exists(path_)) Fail("{} could not be read at the start: start the game again", path_);
        if (!Lock()) Fail("cannot make the folder {}", folder_);
    }
    // A failure drops the connection, which rolls back; the next try starts from a new one.
    std::unique_ptr<Writer> writer = writer_ ? std::move(writer_) : std::make_unique<Writer>(path_);
    writer->database.Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        if (const auto entry = entries.find(key); entry != entries.end()) {
            writer->put.Run(key, &entry->second);
        } else {
            writer->erase.Run(key);
        }
    }
    writer->database.Execute("COMMIT");
    writer_ = std::move(writer);
}
