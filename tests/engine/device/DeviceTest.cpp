/*
 * Checks what the engine takes from the machine around it: clock, locale, folders, links, the
 * analytics file and HTTP requests. The device tests run inside an engine with simulated frames,
 * while the HTTP tests talk to a loopback server that sends its reply piece by piece. Requests
 * make progress only by being polled, so those tests poll until a condition holds or the request
 * is done.
 */
#include "engine/device/Device.h"

#include <filesystem>

#include "engine/base/Json.h"
#include "engine/device/Analytics.h"
#include "engine/device/Host.h"
#include "engine/device/HttpRequest.h"
#include "engine/store/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Scratch.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheSimulatedClockFollowsTheFramesIntoANewYear) {
    RunFrames(7);
    Device::SetClock({2027, 12, 31, 23, 59, 58});
    // Two seconds are 120 frames from when the clock was set, whatever ran before: 119 still show
    // second 59, and one more turns the year.
    RunFrames(119);
    EXPECT_EQ(Device::Now().Text(), "2027-12-31 23:59:59");
    RunFrames();
    EXPECT_EQ(Device::Now().Text(), "2028-01-01 00:00:00");
}

TEST_F(DeviceTest, TheLanguageComesFromAnyLocaleName) {
    // A region after zh chooses the script, but a script that is named wins over the region, as in
    // zh-Hans-HK.
    const std::pair<const char*, const char*> cases[] = {
        {"vi", "vi"},         {"pt_BR.UTF-8", "pt"}, {"EN-us", "en"},          {"zh", "zh"},
        {"zh_CN", "zh-Hans"}, {"zh_TW", "zh-Hant"},  {"zh-Hans-HK", "zh-Hans"}};
    for (const auto& [locale, language] : cases) {
        Device::Get().info.language = locale;
        EXPECT_EQ(Device::Language(), language) << locale;
    }
}

/// Sets an environment variable while it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Host, TheDesktopIsWhereTheUsersFolderSettingsPutIt) {
    const TemporaryFolder home;
    // Declared after the folder, the variables are restored before it is deleted.
    const Variable homeVariable("HOME", home.path);
    const Variable configVariable("XDG_CONFIG_HOME", "");
    EXPECT_EQ(Host::Describe().desktopFolder, home / "Desktop");

    std::filesystem::create_directory(home / ".config");
    Files::Write(home / ".config/user-dirs.dirs", "# Written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(Host::Describe().desktopFolder, home / "Schreibtisch");
}

TEST_F(DeviceTest, OnlyAddressesAreOpened) {
    for (const char* text : {"", "--help", "/bin/sh", "notes.txt"}) EXPECT_ANY_THROW(Device::OpenUrl(text)) << text;
    Device::OpenUrl("mailto:?subject=Hello");
    // Opened addresses are recorded here, and the refused texts above left no entry.
    EXPECT_EQ(Device::Get().openedUrls, std::vector<std::string>{"mailto:?subject=Hello"});
}

TEST_F(DeviceTest, AnalyticsAreJsonLinesInAFileOfBoundedSize) {
    const TemporaryFolder folder;
    // The old engine must go first: the assignment alone would build the new one while the old one
    // still lived.
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{.saveFolder = folder.path});
    Analytics::Send("level_up", {{"level", 3}, {"note", "a \"b\"\n"}});
    // The whole file parses as one JSON value only because a single event has been sent so far.
    const Json line = Json::Parse(Files::Read(folder / "analytics.jsonl"), "the line");
    EXPECT_EQ(line["name"].Text(), "level_up");
    EXPECT_EQ(line["data"].Dump(), R"({"level":3,"note":"a \"b\"\n"})");

    // Thirty events of 50,000 characters make 1.5 million, so older lines move to a second file,
    // and both must keep to the limit.
    for (int event = 0; event < 30; ++event) Analytics::Send("big", {{"text", std::string(50'000, 'x')}});
    EXPECT_LE(Files::Size(folder / "analytics.jsonl"), Analytics::MaxFileBytes);
    EXPECT_LE(Files::Size(folder / "analytics.jsonl.old"), Analytics::MaxFileBytes);
}

class HttpTest : public testing::Test, protected LoopbackServer {};

TEST_F(HttpTest, ReadsAFileAddressAndFailsForAMissingOne) {
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    Files::Write(folder / "my farm.png", bytes);
    HttpRequest found("file://" + folder / "my farm.png");
    HttpRequest missing("file://" + folder / "other.png");
    PollUntil(found);
    PollUntil(missing);
    EXPECT_EQ(found.Body(), bytes) << found.Error();
    EXPECT_TRUE(missing.HasFailed());
}

TEST_F(HttpTest, ReportsProgressAsTheBodyArrives) {
    HttpRequest request(url);
    Reply(request, "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
    PollUntil(request, [&] { return request.Progress() > 0; });
    // Two of the eight announced bytes have arrived, and 2 / 8 is exact in a float.
    EXPECT_EQ(request.Progress(), 0.25f);
    Reply(request, "cdefgh");
    PollUntil(request);
    EXPECT_EQ(request.Body(), "abcdefgh");
    EXPECT_TRUE(request.IsDone() && !request.HasFailed());
}

TEST_F(HttpTest, FailsOnAnErrorStatus) {
    HttpRequest request(url);
    Reply(request, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    PollUntil(request);
    EXPECT_NE(request.Error().find("404"), std::string::npos) << request.Error();
}

TEST_F(HttpTest, ASilentServerEndsInAnAbortOrATimeOut) {
    HttpRequest aborted(url);
    EXPECT_FALSE(aborted.Poll());
    aborted.Abort();
    EXPECT_TRUE(aborted.Poll() && aborted.HasFailed());

    // Nobody replies, so only the request's own limit can end this one.
    HttpRequest stalled(url, 1);
    PollUntil(stalled);
    EXPECT_TRUE(stalled.HasFailed());
}

}  // namespace
