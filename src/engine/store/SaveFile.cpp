#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Database.h"
#include "engine/store/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* LogSuffix = "-wal";
constexpr const char* IndexSuffix = "-shm";
constexpr const char* MakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

enum class Entry { Missing, File, Other };

/// A link counts as what it leads to. One that leads nowhere is no file, and neither is a folder, a pipe or a device.
Entry EntryAt(const std::string& path) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return Entry::Missing;
    return fs::is_regular_file(fs::status(path, error)) ? Entry::File : Entry::Other;
}

/// By anything at all, a link that leads nowhere included.
bool IsTaken(const std::string& path) { return EntryAt(path) != Entry::Missing; }

/// A file of the store's own making, which is never a link.
bool IsOwnMaking(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

/// Works on a full disk and in a read-only folder too. The copy and a draft are written whole and never have a log.
Database OpenToRead(const std::string& path, bool mayHaveLog = true) {
    if (!mayHaveLog || Files::Size(path + LogSuffix) == 0) return {path, Database::Access::ReadFrozen};
    try {
        Database database(path, Database::Access::Read);
        Database::Statement(database, "SELECT 1 FROM sqlite_master").Step();
        return database;
    } catch (const DatabaseError&) {
        // Reading the log takes an index file, unless nobody else may look: then the index stays in memory.
        Database database(path, Database::Access::Read);
        database.Execute("PRAGMA locking_mode = EXCLUSIVE");
        return database;
    }
}

std::string TextOf(const std::optional<PrefValue>& value) {
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

/// The store holds what the game writes and nothing else: the table of entries with its two columns, and the index
/// that SQLite keeps for a key. A view, a trigger, a virtual table or any other table would run or show what the game
/// never wrote.
void CheckSchema(const Database& database) {
    bool hasTable = false;
    for (Database::Statement schema(database, "SELECT type, name, tbl_name, sql FROM sqlite_master"); schema.Step();) {
        const std::string type = TextOf(schema.Column(0));
        const std::string name = TextOf(schema.Column(1));
        const bool isOurs = TextOf(schema.Column(2)) == "prefs";
        const std::optional<PrefValue> sql = schema.Column(3);
        if (isOurs && type == "table" && name == "prefs" && TextOf(sql).starts_with("CREATE TABLE")) {
            hasTable = true;
        } else if (!(isOurs && type == "index" && !sql)) {
            throw DatabaseError(fmt::format("holds a {} named {} that the game never makes", type, name), true);
        }
    }
    if (!hasTable) throw DatabaseError("holds no table of entries", true);
    // A generated column is hidden, and computed at each read.
    std::vector<std::string> columns;
    for (Database::Statement column(database, "SELECT name, hidden FROM pragma_table_xinfo('prefs')"); column.Step();) {
        columns.push_back(column.Column(1) == PrefValue(std::int64_t{0}) ? TextOf(column.Column(0)) : "");
    }
    if (columns != std::vector<std::string>{"key", "value"}) throw DatabaseError("has a table of another shape", true);
}

/// A file that holds no table of ours, however it came to be so, is damaged: only a missing one is new.
PrefEntries ReadEntries(const Database& database) {
    CheckSchema(database);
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

/// With this log a commit waits for no disk, and a power cut may lose the last frames but never part of one.
const Database& Prepared(const Database& database) {
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    CheckSchema(database);
    return database;
}

/// The bytes of a save that holds `entries`. Written in one step, a new save is there whole or not at all.
std::string ImageOf(const PrefEntries& entries) {
    const Database database("a new save", Database::Access::Memory);
    database.Execute(MakeTable);
    Database::Statement add(database, "INSERT INTO prefs(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : entries) add.Run(key, &value);
    return database.Image();
}

/// SQLite refuses a log or an index that is a link, and would then never read nor write the save: such a one, or one
/// that is no file, is not the store's own.
void DropSideFilesThatAreNotOurs(const std::string& database) {
    for (const char* suffix : {LogSuffix, IndexSuffix}) {
        const std::string path = database + suffix;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(path, error).type();
        if (type == fs::file_type::not_found || type == fs::file_type::regular || type == fs::file_type::directory) {
            continue;
        }
        if (unlink(path.c_str()) == 0) Log::Warning("{} was not the save's own, and has been removed", path);
    }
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

    /// Another program may change the schema while the game plays: what it made is checked before the first write.
    void CheckSchemaOnceChanged() {
        const std::optional<PrefValue> version = schemaVersion.With().Step() ? schemaVersion.Column(0) : std::nullopt;
        schemaVersion.Reset();
        if (version == checkedVersion) return;
        CheckSchema(database);
        checkedVersion = version;
    }

    Database database;
    Database::Statement change{Prepared(database), "UPDATE prefs SET value = ?2 WHERE key = ?1"};
    Database::Statement add{database, "INSERT INTO prefs(key, value) VALUES(?, ?)"};
    Database::Statement erase{database, "DELETE FROM prefs WHERE key = ?"};
    std::optional<ByNumber> byNumber = TryByNumber(database);
    Database::Statement schemaVersion{database, "PRAGMA schema_version"};
    std::optional<PrefValue> checkedVersion;
    /// The number of the row of each key written since the connection was opened, which drops them all.
    std::unordered_map<std::string, std::int64_t, PrefKeyHash, std::equal_to<>> rows;
};

SaveFile::SaveFile(std::string folder, PlayCheck showsLessPlay)
    : folder_(std::move(folder)),
      path_(folder_ + "/save.db"),
      copyPath_(folder_ + "/save.db.last-good"),
      showsLessPlay_(std::move(showsLessPlay)),
      database_(path_) {
    if (!showsLessPlay_) {
        showsLessPlay_ = [](const PrefEntries& save, const PrefEntries& copy) { return save.empty() && !copy.empty(); };
    }
    // A write beyond the file size limit should fail like any other, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

SaveFile::~SaveFile() {
    writer_.reset();
    if (saveLock_ >= 0) close(saveLock_);
    for (const int lock : locks_) close(lock);
}

// The lock is on a folder: that works where nothing can be written, and ends with the process. A hard link from
// another folder is the same file, and meets at the lock on the file.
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
        DropSideFilesThatAreNotOurs(database_);
    }
    return true;
}

void SaveFile::LockFolder(const std::string& folder) {
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) return;
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        Refuse("the save in " + folder);
    }
    locks_.push_back(lock);
}

// SQLite's own locks on the file are of another kind, and neither sees the other.
std::optional<SaveFile::Identity> SaveFile::LockSave() {
    if (saveLock_ >= 0) close(std::exchange(saveLock_, -1));
    const int lock = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (lock < 0) return {};
    if (fstat(lock, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(lock);
        return {};
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        Refuse(path_);
    }
    saveLock_ = lock;
    return Identity{status.st_dev, status.st_ino};
}

void SaveFile::Refuse(const std::string& what) {
    for (const int held : std::exchange(locks_, {})) close(held);
    Fail("the game is already running on {}: close it first, or choose another folder with --save", what);
}

SaveFile::Contents SaveFile::Load() {
    if (!Lock()) return {};
    const Entry entry = EntryAt(path_);
    if (entry == Entry::Missing) return LoadCopy(true);
    std::string problem = entry == Entry::File ? "is damaged" : "is not a file";
    if (entry == Entry::File) {
        const std::optional<Identity> identity = LockSave();
        try {
            const Database database = OpenToRead(database_);
            PrefEntries entries = ReadEntries(database);
            const std::optional<PrefEntries> copy = ReadCopy();
            if (!copy || !showsLessPlay_(entries, *copy)) {
                KeepCopy(database.Image(), entries);
                own_ = identity;
                return {std::move(entries)};
            }
            problem = "shows less play than its last good copy";
        } catch (const DatabaseError& error) {
            if (!error.isDamage) Fail("cannot read the save {}: check its permissions", error.what());
            problem = fmt::format("is damaged ({})", error.what());
        }
    }
    // What cannot be moved aside now is moved at the first write, which is tried again until it can be.
    try {
        SetAside(path_, problem);
    } catch (const std::exception& error) {
        Log::Warning("{} stays where it is for now: {}", path_, error.what());
    }
    return LoadCopy(false);
}

std::optional<PrefEntries> SaveFile::ReadCopy() const {
    try {
        if (IsOwnMaking(copyPath_)) return ReadEntries(OpenToRead(copyPath_, false));
    } catch (const DatabaseError&) {
    }
    return {};
}

SaveFile::Contents SaveFile::LoadCopy(bool isSaveMissing) {
    if (!IsTaken(copyPath_)) return {{}, !isSaveMissing};
    try {
        if (IsOwnMaking(copyPath_)) return {ReadEntries(OpenToRead(copyPath_, false)), true};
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

// The copy before stays until the new one has been read back whole.
void SaveFile::KeepCopy(const std::string& image, const PrefEntries& entries) const {
    try {
        Files::Write(copyPath_, image, [&entries](const std::string& draft) {
            if (ReadEntries(OpenToRead(draft, false)) != entries) throw DatabaseError(draft + " reads otherwise", true);
        });
    } catch (const std::exception& error) {
        Log::Warning("no spare copy of the save was made: {}", error.what());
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

bool SaveFile::IsOwnFile() const {
    struct stat status {};
    return own_ && stat(path_.c_str(), &status) == 0 && *own_ == Identity{status.st_dev, status.st_ino};
}

void SaveFile::MakeAnew(const PrefEntries& entries) {
    if (IsTaken(path_)) SetAside(path_, own_ ? "is not the save that the game has been writing" : "is damaged");
    // A log left without its save would be read into the new one.
    if (IsTaken(path_ + LogSuffix)) SetAside(path_ + LogSuffix);
    Files::Delete(path_ + IndexSuffix);
    Files::Write(path_, ImageOf(entries));
    database_ = path_;
    own_ = LockSave();
}

void SaveFile::Write(const PrefEntries& entries, const PrefKeys& changed) {
    if (locks_.empty()) {
        // A save that turns up only now was never loaded, and must not be mixed with this run's.
        if (IsTaken(path_)) Fail("{} could not be read at the start: start the game again", path_);
        if (!Lock()) Fail("cannot make the folder {}", folder_);
    }
    // A failure drops the connection, which rolls back; the next try starts from a new one.
    std::unique_ptr<Writer> writer = std::move(writer_);
    if (!IsOwnFile()) {
        writer.reset();
        MakeAnew(entries);
        return;
    }
    try {
        if (!writer) {
            DropIndexThatCannotBeWritten(database_);
            writer = std::make_unique<Writer>(database_);
        }
        writer->database.Execute("BEGIN IMMEDIATE");
        writer->CheckSchemaOnceChanged();
        for (const std::string& key : changed) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                writer->Put(key, entry->second);
            } else {
                writer->Erase(key);
            }
        }
        writer->database.Execute("COMMIT");
    } catch (const DatabaseError& error) {
        // A file that has turned out damaged is set aside at the next try, and the whole state written anew.
        if (error.isDamage) own_.reset();
        throw;
    }
    writer_ = std::move(writer);
}
