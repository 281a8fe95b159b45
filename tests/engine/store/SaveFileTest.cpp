#include "engine/store/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "engine/store/Database.h"
#include "engine/store/Files.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

/// The game's rule, in short: a save that has lost levels has lost play.
bool LostLevels(const PrefEntries& save, const PrefEntries& copy) {
    const auto level = [](const PrefEntries& entries) {
        const auto entry = entries.find("LevelGame");
        const auto* value = entry == entries.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
        return value ? *value : 0;
    };
    return level(save) < level(copy);
}

/// A folder with a played save, and the copy that its last start made.
class SaveFileTest : public testing::Test {
protected:
    SaveFileTest() {
        Log::SetConsoleLevel(LogLevel::Error);
        Store(farm, {"Coin", "LevelGame"});
        SaveFile(folder.path).Load();
    }
    ~SaveFileTest() override { Log::SetConsoleLevel(LogLevel::Warning); }

    SaveFile Open() const { return SaveFile(folder.path, LostLevels); }

    void Store(const PrefEntries& entries, const PrefKeys& keys) const {
        SaveFile file = Open();
        file.Load();
        file.Write(entries, keys);
    }

    /// The start that follows, and a second one after it has stored a level.
    void ExpectTheFarmBack(const std::string& what) const {
        SaveFile::Contents contents = Open().Load();
        EXPECT_TRUE(contents.wasDamaged) << what;
        EXPECT_EQ(contents.entries, farm) << what;
        contents.entries["LevelGame"] = std::int64_t{10};
        Store(contents.entries, {"LevelGame"});
        contents = Open().Load();
        EXPECT_FALSE(contents.wasDamaged) << what;
        EXPECT_EQ(contents.entries.at("LevelGame"), PrefValue(std::int64_t{10})) << what;
        EXPECT_EQ(contents.entries.at("Coin"), farm.at("Coin")) << what;
    }

    const TemporaryFolder folder;
    const std::string save = folder / "save.db";
    const std::string copy = folder / "save.db.last-good";
    const PrefEntries farm{{"Coin", std::int64_t{500'000}}, {"LevelGame", std::int64_t{9}}};
};

TEST_F(SaveFileTest, ASaveCutShortAnywhereIsDamagedAndTheCopyTakesOver) {
    // Every cut through the first page, where the file tells what it holds, and well into the next.
    constexpr std::uint64_t PageBytes = 4096;
    ASSERT_GT(Files::Size(save), 2 * PageBytes);
    // From the longest cut down, each taken back from where the start set it aside.
    for (std::uint64_t length = PageBytes + PageBytes / 8; length > 0; --length) {
        fs::resize_file(save, length);
        const SaveFile::Contents contents = SaveFile(folder.path).Load();
        ASSERT_TRUE(contents.wasDamaged) << length << " bytes";
        ASSERT_EQ(contents.entries, farm) << length << " bytes";
        ASSERT_EQ(Files::Size(save + ".damaged-1"), length);
        fs::rename(save + ".damaged-1", save);
    }
    ExpectTheFarmBack("one byte");
}

TEST_F(SaveFileTest, ASaveThatHoldsNoTableOfOursIsDamaged) {
    const std::string whole = Files::Read(save);
    const std::string wholeCopy = Files::Read(copy);
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"empty", [&] { Files::Write(save, ""); }},
        {"no tables",
         [&] {
             Files::Delete(save);
             Database(save, Database::Access::Write).Execute("PRAGMA user_version = 3");
         }},
        {"another table",
         [&] { Database(save, Database::Access::Write).Execute("DROP TABLE prefs; CREATE TABLE t(a)"); }},
        {"renamed", [&] { Database(save, Database::Access::Write).Execute("ALTER TABLE prefs RENAME TO prefs2"); }},
        {"an empty table", [&] { Database(save, Database::Access::Write).Execute("DELETE FROM prefs"); }},
    };
    for (const auto& [what, damage] : damages) {
        Files::Write(save, whole);
        Files::Write(copy, wholeCopy);
        damage();
        const std::string damaged = Files::Read(save);
        ExpectTheFarmBack(what);
        EXPECT_EQ(Files::Read(save + ".damaged-1"), damaged) << what;
        Files::Delete(save + ".damaged-1");
    }
}

// Each is a store that the game never wrote, and reads or runs what the game did not write, or holds less play.
TEST_F(SaveFileTest, ASaveThatHoldsMoreThanOurTableOrLessPlayIsDamaged) {
    const std::string whole = Files::Read(save);
    const std::string wholeCopy = Files::Read(copy);
    const std::pair<const char*, const char*> crafts[] = {
        {"one setting", "DELETE FROM prefs; INSERT INTO prefs VALUES('localize', 'vi')"},
        {"a view", "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept"},
        {"a view without end",
         "DROP TABLE prefs; CREATE VIEW prefs(key, value) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
         "FROM r) SELECT 'Coin' || n, n FROM r ORDER BY n"},
        {"a trigger", "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END"},
        {"a virtual table",
         "ALTER TABLE prefs RENAME TO kept; CREATE VIRTUAL TABLE prefs USING fts4(key, value); INSERT INTO prefs "
         "SELECT * FROM kept; DROP TABLE kept"},
        {"a computed value",
         "ALTER TABLE prefs RENAME TO kept; CREATE TABLE prefs(key TEXT PRIMARY KEY, stored, value AS (stored)); "
         "INSERT INTO prefs(key, stored) SELECT * FROM kept; DROP TABLE kept"},
        {"another table beside", "CREATE TABLE other(a)"},
        {"an index of its own", "CREATE INDEX byValue ON prefs(value)"},
    };
    for (const auto& [what, craft] : crafts) {
        Files::Write(save, whole);
        Files::Write(copy, wholeCopy);
        Database(save, Database::Access::Write).Execute(craft);
        const std::string crafted = Files::Read(save);
        ExpectTheFarmBack(what);
        EXPECT_EQ(Files::Read(save + ".damaged-1"), crafted) << what;
        Files::Delete(save + ".damaged-1");
    }
}

// A changed value goes over the old one, a new key gets a row and a deleted one loses its row, in writes that follow
// one another, in our table and in those that a hand may make: one that holds a key twice, and one without row numbers.
TEST_F(SaveFileTest, WritesChangeAddAndDeleteRowsInAnyTableOfOurs) {
    const std::string whole = Files::Read(save);
    const char* const tables[] = {
        "",
        "CREATE TABLE other(key, value); INSERT INTO other SELECT key, value FROM prefs; "
        "INSERT INTO other VALUES('Coin', 1); DROP TABLE prefs; ALTER TABLE other RENAME TO prefs",
        "CREATE TABLE other(key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO other SELECT key, value FROM "
        "prefs; "
        "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs",
    };
    for (const char* const table : tables) {
        Files::Write(save, whole);
        if (*table) Database(save, Database::Access::Write).Execute(table);
        auto file = std::make_unique<SaveFile>(folder.path);
        ASSERT_EQ(file->Load().entries.size(), 2u) << table;
        const std::vector<std::pair<PrefEntries, PrefKeys>> writes{
            {{{"Coin", std::int64_t{7}}, {"Name", std::string("Clover")}}, {"Coin", "Name", "LevelGame"}},
            {{{"Coin", std::int64_t{8}}, {"LevelGame", 2.5}}, {"Coin", "Name", "LevelGame"}},
            {{{"Coin", std::int64_t{9}}, {"LevelGame", 2.5}, {"Name", std::string("Acres")}}, {"Coin", "Name"}},
        };
        for (const auto& [written, keys] : writes) file->Write(written, keys);
        file.reset();

        const SaveFile::Contents contents = SaveFile(folder.path).Load();
        EXPECT_FALSE(contents.wasDamaged) << table;
        EXPECT_EQ(contents.entries, writes.back().first) << table;
    }
}

TEST_F(SaveFileTest, AMissingSaveComesBackFromItsCopy) {
    Files::Delete(save);
    ExpectTheFarmBack("missing");
}

TEST_F(SaveFileTest, OnlyAFolderWithNeitherFileHoldsANewFarm) {
    Files::Write(copy, "not a database");
    Files::Delete(save);
    SaveFile::Contents contents = SaveFile(folder.path).Load();
    EXPECT_TRUE(contents.wasDamaged);
    EXPECT_TRUE(contents.entries.empty());
    EXPECT_EQ(Files::Read(save + ".damaged-1"), "not a database");

    contents = SaveFile(folder.path).Load();
    EXPECT_FALSE(contents.wasDamaged);
    EXPECT_TRUE(contents.entries.empty());
}

}  // namespace
