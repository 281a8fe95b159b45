/// A thin owner of an SQLite connection and of its statements. Every failure throws a `DatabaseError`. The file is
/// taken for data alone: its schema runs no function, and a statement that works too long is stopped as damage.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/store/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), isDamage(damaged) {}

    /// The file's contents are at fault, and not the disk or the permissions.
    bool isDamage;
};

class Database {
public:
    enum class Access {
        /// Leaves the file and its log as they are.
        Read,
        /// Needs no right to write in the folder, but does not see the log.
        ReadFrozen,
        Write,
        /// A new database that lives in memory; the path only names it in messages.
        Memory,
    };

    class Statement {
    public:
        Statement(const Database& database, const char* sql);

        /// Runs the statement to its end with one or two parameters.
        void Run(const std::string& first, const PrefValue* second = nullptr);
        /// Starts the statement again with these parameters, in order: whole numbers, texts or values. `Step` runs it.
        template <class... Parameters>
        Statement& With(const Parameters&... parameters) {
            Reset();
            int index = 0;
            (Bind(++index, parameters), ...);
            return *this;
        }
        /// Moves to the next row; false after the last.
        bool Step();
        /// None for a null or a blob.
        std::optional<PrefValue> Column(int index) const;
        /// Leaves the rows that are still to come.
        void Reset();

    private:
        void Bind(int index, std::int64_t integer);
        void Bind(int index, const std::string& text);
        void Bind(int index, const PrefValue& value);

        const Database& database_;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    Database(std::string path, Access access);

    void Execute(const char* sql) const;
    /// How many rows the last statement that ran to its end inserted, changed or deleted.
    int ChangedRows() const;
    /// The bytes of a file that holds the whole database.
    std::string Image() const;

private:
    void Check(int status) const;
    /// SQLite's progress call: stops the statement once its budget is spent.
    static int SpendWork(void* looksLeft);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// What is left of the budget of the statement that runs; apart, so that SQLite finds it after a move.
    std::unique_ptr<int> looksLeft_;
};
