#include "engine/store/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// A file that the game makes anew, and one that it adds to, whose names something else has taken: each is replaced,
// and what that leads to stays as it was.
TEST(Files, AWriteNeverGoesWhereALinkOrAPipeOfItsNameLeads) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::string theirs = elsewhere / "theirs";
    const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
        {"a link", [&](const std::string& name) { fs::create_symlink(theirs, name); }},
        {"a link to nowhere", [&](const std::string& name) { fs::create_symlink(elsewhere / "nothing", name); }},
        {"a hard link", [&](const std::string& name) { fs::create_hard_link(theirs, name); }},
        {"a pipe", [&](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }},
    };
    const std::string made = folder / "save.db";
    const std::string added = folder / "analytics.jsonl";
    for (const auto& [what, plant] : plants) {
        Files::Write(theirs, "theirs");
        plant(made + ".part");
        plant(added);
        Files::Write(made, "ours");
        Files::Append(added, "a line\n");
        EXPECT_EQ(Files::Read(made), "ours") << what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(made + ".part"))) << what;
        EXPECT_EQ(Files::Read(added), "a line\n") << what;
        EXPECT_EQ(Files::Read(theirs), "theirs") << what;
        EXPECT_FALSE(fs::exists(elsewhere / "nothing")) << what;
        Files::Delete(added);
    }
    // What is the game's own is added to.
    Files::Append(added, "one\n");
    Files::Append(added, "two\n");
    EXPECT_EQ(Files::Read(added), "one\ntwo\n");
}

}  // namespace
