/*
 * Plays the settings store through whole engine starts on a real folder, and checks what a later
 * start finds there. A test sets values, runs a frame so that they are stored, harms the files,
 * the disk or the process, and relaunches. The store has the save, SQLite's log and index beside
 * it, and a copy from the last good start that takes over when the save is damaged; the damaged
 * one is set aside under a numbered name. TakeNotice hands out what the player should be told and
 * clears it, so a second call shows that nothing more was said.
 */
#include "engine/store/Prefs.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/base/Random.h"
#include "engine/store/Database.h"
#include "engine/store/Files.h"
#include "support/EngineTest.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public EngineTest {
protected:
    PrefsTest() { Relaunch(); }
    // The folder is a member of this class and goes before the base's engine would, so the engine
    // is ended here while its files still exist.
    ~PrefsTest() override { engine.reset(); }

    /// Without the quit call.
    void Relaunch() {
        // The old engine has to let go of the save first: the assignment alone would build the new
        // one while the old still holds it.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.saveFolder = folder.path});
    }

    // The frame is what stores the value; one that is only set is lost at a Relaunch.
    void StoreCoins(int coins) {
        Prefs::SetInt("coins", coins);
        RunFrames();
    }

    const TemporaryFolder folder;
    // Declared after the folder, since members are made in that order and this one reads the
    // folder's path.
    const std::string save = folder / "save.db";
};

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard limit stays, because a process without
        // privileges may not raise it again, and the destructor could then not restore the old
        // state.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(PrefsTest, KeepsEachKindAndReadsAnyOtherAsTheDefault) {
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after 4 of its 7 bytes. The quote would end an SQL literal if the text were pasted into a
    // statement.
    const std::string text("Lúa\0'7", 7);
    Prefs::SetInt("int", -3);
    Prefs::SetInt64("long", 1LL << 40);
    Prefs::SetFloat("real", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("digits", "12");
    Prefs::Set("huge", 1e300);
    RunFrames();
    Relaunch();

    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetInt64("long"), 1LL << 40);
    EXPECT_EQ(Prefs::GetFloat("real"), 2);
    EXPECT_EQ(Prefs::GetString("text"), text);
    // Nothing is converted on reading: 1 << 40 does not fit an int, 2.0 stays a real though it is
    // whole, and "12" stays text.
    for (const char* key : {"long", "real", "digits", "absent"}) EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
    // A stored integer is not read as a float either, and 1e300 is beyond what a float can hold.
    for (const char* key : {"int", "huge", "digits"}) EXPECT_EQ(Prefs::GetFloat(key, 7), 7) << key;
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_FALSE(Prefs::TakeNotice());
}

TEST_F(PrefsTest, StoresWholeFramesOnlyAndTheQuit) {
    StoreCoins(1);
    Prefs::DeleteAll();
    // Save does not store in the middle of a frame. No frame ends before the relaunch, so the
    // deletion is lost and the coin is still there.
    Prefs::Save();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);

    Prefs::DeleteAll();
    Prefs::SetInt("gems", 2);
    // The quit stores what was set since the last frame, here a deletion and a new value together.
    engine->Quit();
    Relaunch();
    EXPECT_FALSE(Prefs::Has("coins"));
    EXPECT_EQ(Prefs::GetInt("gems"), 2);
}

TEST_F(PrefsTest, AnUnchangedValueWritesNothing) {
    StoreCoins(1);
    // Writes are appended to SQLite's log, so its size tells whether a frame wrote anything.
    const auto logSize = Files::Size(save + "-wal");
    StoreCoins(1);
    EXPECT_EQ(Files::Size(save + "-wal"), logSize);
    StoreCoins(2);
    EXPECT_GT(Files::Size(save + "-wal"), logSize);
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideAndTheLastGoodStartTakesOver) {
    StoreCoins(1);
    // This start makes the copy, with 1 coin. The 2 stored afterwards reach only the save, which
    // is why each restoring below gives 1.
    Relaunch();
    StoreCoins(2);
    engine.reset();
    const std::string good = Files::Read(save);
    // No database at all, an empty file, one cut in half, and one whose first 4096 bytes are
    // whole, header included, while all that follows is overwritten.
    const std::string damages[] = {"not a database", "", good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    int count = 0;
    for (const std::string& damage : damages) {
        engine.reset();
        Files::Write(save, damage);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
        EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::RestoredFromCopy);
        EXPECT_EQ(Files::Read(save + ".damaged-" + std::to_string(++count)), damage);
        // Reaches only the save, which the next damage overwrites before any start could copy it,
        // so the copy keeps its 1 coin.
        StoreCoins(3);
    }
}

TEST_F(PrefsTest, ASaveThatIsNoFileIsSetAsideAndTheLastGoodStartTakesOver) {
    StoreCoins(1);
    Relaunch();
    const TemporaryFolder elsewhere;
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"folder", [&] { fs::create_directory(save); }},
        {"link to nowhere", [&] { fs::create_symlink(elsewhere / "save.db", save); }},
        {"link to a folder", [&] { fs::create_symlink(elsewhere.path, save); }},
        {"link to a device", [&] { fs::create_symlink("/dev/null", save); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
    };
    int count = 0;
    for (const auto& [what, make] : kinds) {
        engine.reset();
        Files::Delete(save);
        make();
        // Asks about the name itself and not what a link leads to, so that the check below can
        // tell that the link or pipe was moved as it was.
        const fs::file_type kind = fs::symlink_status(save).type();
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 1) << what;
        EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::RestoredFromCopy) << what;
        EXPECT_EQ(fs::symlink_status(save + ".damaged-" + std::to_string(++count)).type(), kind) << what;
        StoreCoins(2);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 2) << what;
        EXPECT_FALSE(Prefs::TakeNotice()) << what;
        // The relaunch above has copied the 2 coins. Storing 1 and starting once more puts the
        // copy back to what the next kind expects.
        StoreCoins(1);
        Relaunch();
    }
    EXPECT_TRUE(fs::is_empty(elsewhere.path));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(PrefsTest, ADamagedSaveIsKeptUnderANameThatNothingHas) {
    StoreCoins(1);
    Relaunch();
    engine.reset();
    const TemporaryFolder elsewhere;
    fs::create_directory(save + ".damaged-1");
    // A link to nowhere counts as missing when it is followed, yet its name is taken. With the
    // folder above it, the first free number is 3.
    fs::create_symlink(elsewhere / "kept", save + ".damaged-2");
    Files::Write(save, "not a database");
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_EQ(Files::Read(save + ".damaged-3"), "not a database");
    EXPECT_TRUE(fs::is_empty(elsewhere.path));
}

TEST_F(PrefsTest, ADamagedSaveOnAFullDiskPlaysOnFromTheCopyAndIsStoredOnceThereIsRoom) {
    StoreCoins(1);
    Relaunch();
    engine.reset();
    Files::Write(save, "not a database");
    {
        const FullDisk fullDisk;
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
        EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::RestoredFromCopy);
        StoreCoins(2);
        // Time enough for the store to try again and fail, so that the notice about writing
        // follows the one about the copy.
        RunSeconds(3);
        EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::WriteFailed);
    }
    // Nothing is set here: the 2 coins from the full disk must be stored by the store's own next
    // try.
    RunSeconds(3);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
    EXPECT_FALSE(Prefs::TakeNotice());
    EXPECT_EQ(Files::Read(save + ".damaged-1"), "not a database");
}

TEST_F(PrefsTest, StartsAfreshWhenTheCopyIsDamagedToo) {
    Files::Write(save, "not a database");
    Files::Write(save + ".last-good", "nor is this");
    Relaunch();
    EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::StartedAfresh);
    StoreCoins(5);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

// The store makes its file again with everything that it holds, and never with only what changed since.
TEST_F(PrefsTest, ASaveThatIsGoneOrReplacedInPlayIsMadeAgainWhole) {
    const auto remove = [this] {
        // The engine still runs and has these files open. A removed file can be written through an
        // open descriptor without an error, so the loss does not show as a failed write.
        for (const char* suffix : {"", "-wal", "-shm"}) Files::Delete(save + suffix);
    };
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"removed", remove},
        {"removed, and then a full disk",
         [&] {
             remove();
             const FullDisk fullDisk;
             // The first try to make the file again meets the full disk, so the store must still
             // know afterwards that the whole file is owed.
             StoreCoins(7);
         }},
        {"replaced by one setting",
         [&] {
             const TemporaryFolder other;
             Files::Write(other / "save.db", "");
             Database(other / "save.db", Database::Access::Write)
                 .Execute(
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('localize', 'vi')");
             // Puts a valid database under the save's name while the engine holds the old file.
             // Its "localize" must not find its way into the settings.
             fs::rename(other / "save.db", save);
         }},
        {"given a trigger that wipes it",
         [&] {
             // With this trigger, a plain update of the coins would empty the table and take the
             // gems along.
             Database(save, Database::Access::Write)
                 .Execute("CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
         }},
    };
    int count = 0;
    for (const auto& [what, lose] : losses) {
        // Set before the loss and not touched after it, so it comes back only if the store writes
        // more than the coins that change later.
        Prefs::SetInt("gems", ++count);
        StoreCoins(1);
        lose();
        StoreCoins(2);
        RunSeconds(3);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 2) << what;
        EXPECT_EQ(Prefs::GetInt("gems"), count) << what;
        EXPECT_FALSE(Prefs::Has("localize")) << what;
        EXPECT_FALSE(Prefs::TakeNotice()) << what;
    }
}

// Not one of them is followed, and each is replaced by a file of the store's own.
TEST_F(PrefsTest, TheStoresOwnFilesAreNeverLinksOutOfTheFolder) {
    StoreCoins(1);
    const TemporaryFolder elsewhere;
    const std::string theirs = elsewhere / "theirs";
    int coins = 1;
    for (const char* name : {"save.db.part", "save.db.last-good.part", "save.db-wal", "save.db-shm"}) {
        engine.reset();
        Files::Write(theirs, "theirs");
        // The save is made again from the copy when it is missing at the start.
        if (name == std::string_view("save.db.part")) Files::Delete(save);
        fs::create_symlink(theirs, folder / name);
        Relaunch();
        StoreCoins(++coins);
        // Reads the coins back from disk, so the check does not rest on what the running engine
        // had in memory.
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), coins) << name;
        EXPECT_EQ(Files::Read(theirs), "theirs") << name;
        EXPECT_FALSE(fs::is_symlink(folder / name)) << name;
        Prefs::TakeNotice();
    }
}

TEST_F(PrefsTest, AFailedWriteIsToldOnceAndTriedAgain) {
    StoreCoins(1);
    {
        const FullDisk fullDisk;
        StoreCoins(2);
        RunSeconds(10);
    }
    EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::WriteFailed);
    EXPECT_FALSE(Prefs::TakeNotice());
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
    // The value was kept in memory through the failures, and is stored now without being set
    // again.
    RunSeconds(3);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

TEST_F(PrefsTest, ADiskThatFailsOffAndOnIsToldOfOncePerSpell) {
    const auto failOnce = [this](int coins) {
        const FullDisk fullDisk;
        StoreCoins(coins);
    };
    failOnce(1);
    StoreCoins(2);
    // Good writes for 30 seconds do not end a spell, so the failures on either side of them share
    // one notice. After the 90 seconds further down, a failure is told anew.
    RunSeconds(30);
    failOnce(3);
    EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::WriteFailed);
    EXPECT_FALSE(Prefs::TakeNotice());

    StoreCoins(4);
    RunSeconds(90);
    failOnce(5);
    EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::WriteFailed);
}

TEST_F(PrefsTest, ASaveLoadsOnAFullDiskAfterAQuitOrAKill) {
    for (const char* ending : {"quit", "kill"}) {
        engine.reset();
        // The ending is both the value and the last command: for "quit" the program reads set last
        // "quit" and then quit. After a kill the value may still be in the log alone, and must
        // load from there with no room to write.
        RunProgram("playtest --save " + folder.path, fmt::format("set last \"{0}\"\n{0}\n", ending));
        const FullDisk fullDisk;
        Relaunch();
        EXPECT_EQ(Prefs::GetString("last"), ending);
    }
}

TEST_F(PrefsTest, ASecondCopyOfTheGameLeavesTheSaveAlone) {
    StoreCoins(1);
    const ProgramRun second = RunProgram("playtest --save " + folder.path, "set coins 9\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.log.find("already running"), std::string::npos) << second.log;
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, OneSaveTakesOneCopyOfTheGameWhicheverFolderLeadsToIt) {
    StoreCoins(1);
    const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> links[] = {
        {"link", [](const fs::path& to, const fs::path& from) { fs::create_symlink(to, from); }},
        {"hard link", [](const fs::path& to, const fs::path& from) { fs::create_hard_link(to, from); }},
    };
    for (const auto& [what, link] : links) {
        const TemporaryFolder linked;
        link(save, linked / "save.db");
        // Each folder takes a turn as the one in play while the other is refused. Two kinds of
        // link in two directions add 4 coins to the first, which makes the 5 at the end.
        for (const auto& [mine, theirs] : {std::pair{folder.path, linked.path}, std::pair{linked.path, folder.path}}) {
            engine.reset();
            engine = std::make_unique<Engine>(EngineOptions{.saveFolder = mine});
            StoreCoins(Prefs::GetInt("coins") + 1);
            const ProgramRun second = RunProgram("playtest --save " + theirs, "set coins 9\nwait 1\n");
            EXPECT_EQ(second.status, 1) << what << " " << theirs;
            EXPECT_NE(second.log.find("already running"), std::string::npos) << what << " " << second.log;
        }
        // The last engine plays in the linked folder, which is removed at the end of this pass.
        engine.reset();
    }
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

/// Makes the folder the player's, and answers the start of a command that runs as the player: root may write a file
/// whatever its mode says.
std::string AsPlayer(const std::string& folder) {
    constexpr uid_t Nobody = 65534;
    if (geteuid() != 0) return "";
    // Changes the owner of a link itself and not of what it leads to. The iterator leaves out the
    // folder it starts from, so that one follows on its own.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) lchown(entry.path().c_str(), Nobody, Nobody);
    lchown(folder.c_str(), Nobody, Nobody);
    return fmt::format("setpriv --reuid={0} --regid={0} --clear-groups ", Nobody);
}

TEST_F(PrefsTest, ASpellOfReadOnlyFilesStopsSavingOnlyWhileItLasts) {
    StoreCoins(1);
    engine.reset();
    const std::string playtest = AsPlayer(folder.path) + "playtest --save " + folder.path;
    // A kill leaves the log and the index on disk, where SQLite would remove them at an orderly
    // close, and the next step needs all three files to be there.
    RunProgram(playtest, "set coins 2\nwait 1\nkill\n");
    constexpr fs::perms ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::permissions(save + suffix, ReadOnly);
    EXPECT_NE(RunProgram(playtest, "set coins 3\nwait 3\nquit\n").log.find("cannot save"), std::string::npos);

    // The index file is the one that the player does not think of.
    for (const char* suffix : {"", "-wal"})
        fs::permissions(save + suffix, fs::perms::owner_write, fs::perm_options::add);
    RunProgram(playtest, "set coins 4\nwait 3\nquit\n");
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

constexpr int KeysPerFrame = 40;

// 40 such texts come to more than 8000 bytes a frame, over more than one page of 4096, so a kill
// has a chance to fall between the parts of a frame.
std::string FrameText(int frame) { return std::string(200, 'x') + std::to_string(frame); }

/// Writes the frame's number under every key, and tells `progress` of each frame that has ended.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int progress) {
    Engine engine({.saveFolder = folder});
    // Goes on from the stored frame, so the numbers keep rising over the rounds and a stale text
    // can be told from a new one.
    for (int frame = Prefs::GetInt("frame") + 1;; ++frame) {
        Prefs::SetInt("frame", frame);
        // Called when the number is new and the keys are still old: if this stored at once, a kill
        // could leave a frame that never ended.
        Prefs::Save();
        for (int key = 0; key < KeysPerFrame; ++key) Prefs::SetString(std::to_string(key), FrameText(frame));
        engine.RunFrame(0.01);
        if (write(progress, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesTheStoreAsAFrameEnded) {
    Random random;
    for (int round = 0; round < 25; ++round) {
        // Ended before the fork, so that the child does not inherit an open store and the save is
        // free for it.
        engine.reset();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(folder.path, progress[1]);
        // The child now has the only end for writing, so reading comes to an end once it is dead.
        // With this one open, the loop below would wait forever.
        close(progress[1]);

        // Every other kill may fall into the start-up; the rest wait for a first frame.
        int ended = 0;
        // Takes one number at a time, so after the last read `ended` is the newest frame told; it
        // stays 0 if none was.
        const auto readProgress = [&] { return read(progress[0], &ended, sizeof ended) > 0; };
        if (round % 2 == 1) readProgress();
        usleep(static_cast<useconds_t>(random.Int(0, 20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (readProgress()) continue;
        close(progress[0]);

        Relaunch();
        const int frame = Prefs::GetInt("frame");
        // The store may be ahead, since the kill can fall after a frame is stored and before it is
        // told, but it may not be behind.
        ASSERT_GE(frame, ended);
        ASSERT_FALSE(Prefs::TakeNotice());
        for (int key = 0; key < KeysPerFrame; ++key) {
            // The default covers a kill before anything was stored: the frame is then 0, and each
            // missing key reads as FrameText(0).
            ASSERT_EQ(Prefs::GetString(std::to_string(key), FrameText(0)), FrameText(frame));
        }
    }
    // Shows that the rounds did store frames, since the checks above would also pass on a store
    // that stayed empty and told of none.
    EXPECT_GT(Prefs::GetInt("frame"), 0);
}

}  // namespace
