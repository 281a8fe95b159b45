#include "engine/store/Database.h"

#include <sqlite3.h>

#include "engine/store/Files.h"

namespace {

/// The virtual machine's steps between two looks at the budget.
constexpr int StepsPerLook = 1000;
/// Of one statement's run, or of one row: far beyond anything that the store asks of its own table, and about a
/// fifth of a second of work.
constexpr int LooksPerRun = 20'000;

}  // namespace

Database::Database(std::string path, Access access)
    : path_(std::move(path)), connection_(nullptr, sqlite3_close), looksLeft_(std::make_unique<int>(0)) {
    const bool mayCreate = access == Access::Write || access == Access::Memory;
    const std::string address = access == Access::Memory
                                    ? ":memory:"
                                    : Files::UrlOf(path_) + (access == Access::ReadFrozen ? "?immutable=1" : "");
    const int mode = SQLITE_OPEN_READWRITE | (mayCreate ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    // A connection is only ever used by the thread that opened it, so it needs no lock of its own.
    const int status =
        sqlite3_open_v2(address.c_str(), &connection, mode | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    Check(status);
    if (!mayCreate) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A file is only ever data: its schema may neither change the file by other ways than ours, nor call functions.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_progress_handler(connection, StepsPerLook, &Database::SpendWork, looksLeft_.get());
}

int Database::SpendWork(void* looksLeft) { return --*static_cast<int*>(looksLeft) < 0 ? 1 : 0; }

void Database::Execute(const char* sql) const {
    *looksLeft_ = LooksPerRun;
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::ChangedRows() const { return sqlite3_changes(connection_.get()); }

std::string Database::Image() const {
    sqlite3_int64 size = 0;
    const std::unique_ptr<void, void (*)(void*)> bytes(sqlite3_serialize(connection_.get(), "main", &size, 0),
                                                       sqlite3_free);
    if (!bytes) Check(SQLITE_NOMEM);
    return {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the table is not the one they were written for, and one
    // that takes too long or too much is not a store that the game wrote.
    const bool isDamage =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR || status == SQLITE_INTERRUPT;
    throw DatabaseError(path_ + ": " + sqlite3_errstr(status), isDamage);
}

Database::Statement::Statement(const Database& database, const char* sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    *database.looksLeft_ = LooksPerRun;
    database.Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

void Database::Statement::Run(const std::string& first, const PrefValue* second) {
    Reset();
    Bind(1, first);
    if (second) Bind(2, *second);
    Step();
}

void Database::Statement::Reset() { sqlite3_reset(statement_.get()); }

void Database::Statement::Bind(int index, std::int64_t integer) {
    database_.Check(sqlite3_bind_int64(statement_.get(), index, integer));
}

// The text must last until the statement has run, as a key or a value of the store does.
void Database::Statement::Bind(int index, const std::string& text) {
    database_.Check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Database::Statement::Bind(int index, const PrefValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) Bind(index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        database_.Check(sqlite3_bind_double(statement_.get(), index, *real));
    if (const auto* text = std::get_if<std::string>(&value)) Bind(index, *text);
}

bool Database::Statement::Step() {
    *database_.looksLeft_ = LooksPerRun;
    const int status = sqlite3_step(statement_.get());
    database_.Check(status);
    return status == SQLITE_ROW;
}

std::optional<PrefValue> Database::Statement::Column(int index) const {
    sqlite3_stmt* statement = statement_.get();
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
        }
        default: return {};
    }
}
