/*
 * Exercises scene changes, work handed to the main thread, file and download loaders, and the JSON
 * and path helpers. Loaders and scene changes are routines that advance only while frames run, so
 * the tests start them on a runner component and then step the world. Results come back through
 * callbacks, which write into locals of the test that are checked afterwards. Files are written
 * first and then loaded by path or URL.
 */
#include <thread>

#include "engine/device/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/store/Files.h"
#include "framework/extras/FileUtils.h"
#include "framework/helpers/JsonHelper.h"
#include "framework/loading/FileExtend.h"
#include "framework/loading/MainThreadDispatcher.h"
#include "framework/loading/SceneHelper.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

// The pair of ToJson and FromJson is what the list helper and the JSON download use to convert an
// element.
struct Named {
    std::string name;

    std::string ToJson() const { return R"({"name":)" + Json::Quote(name) + "}"; }
    static Named FromJson(const Json& json) { return {json["name"].Text()}; }
};

class LoadingTest : public EngineTest {
protected:
    // Steps the world until the routine ends, for 200 frames at most. A routine that hangs is not
    // reported here; the caller sees it by a result that was not delivered.
    void Finish(Routine routine) {
        const Handle<Task> task = runner.StartRoutine(std::move(routine));
        for (int frame = 0; frame < 200 && task && task->IsRunning(); ++frame) RunFrames();
    }

    template <class T>
    FileStatus StatusOf(Routine (*load)(FileExtend::Result<T>, std::string), std::string name) {
        // No test expects Download, so a loader that does not call back shows up as a mismatch.
        FileStatus outcome = FileStatus::Download;
        Finish(load(
            [&outcome](T* loaded, FileStatus status) {
                // The pointer is set exactly when the status is Success; a callback must look at
                // the status before it uses it.
                EXPECT_EQ(loaded != nullptr, status == FileStatus::Success);
                outcome = status;
            },
            std::move(name)));
        return outcome;
    }

    // Writes the bytes and returns the URL of that same file, so that download code can read what
    // the test has just made.
    static std::string Publish(std::string_view name, std::string_view bytes) {
        Files::Write(FileExtend::FileNameToPath(name), bytes);
        return Files::UrlOf(FileExtend::FileNameToPath(name));
    }

    Component& runner = World::ActiveScene().AddChild("Runner").Add<SceneHelper>();
};

TEST_F(LoadingTest, SwapsOnlyTheContentSceneAndRaisesTheFlagAFrameLater) {
    for (const char* name : {"Base", "Level_1", "Level_2"}) World::RegisterScene({name, [](Object&) {}});
    const Handle<Object> base = World::LoadScene("Base");
    runner.StartRoutine(SceneHelper::DoLoadPlayScene());
    // Starting the routine loads nothing yet: the level arrives with the next frame, and the flag
    // with the one after it.
    EXPECT_EQ(World::SceneCount(), 1);
    RunFrames();
    EXPECT_EQ(World::ActiveScene().name, "Level_2");
    EXPECT_FALSE(SceneHelper::isLoaded);
    RunFrames();
    EXPECT_TRUE(SceneHelper::isLoaded);

    Finish(SceneHelper::DoLoadIdleScene());
    EXPECT_EQ(World::ActiveScene().name, "Level_1");
    // Loading the idle scene leaves the flag down, though the play scene had raised it.
    EXPECT_FALSE(SceneHelper::isLoaded);

    // Two changes started in the same frame must not leave two levels behind. The later one wins,
    // and the count of 2 is Base and Level_2.
    runner.StartRoutine(SceneHelper::DoLoadIdleScene());
    runner.StartRoutine(SceneHelper::DoLoadPlayScene());
    RunFrames(10);
    EXPECT_EQ(World::SceneCount(), 2);
    EXPECT_EQ(World::ActiveScene().name, "Level_2");
    EXPECT_TRUE(base && SceneHelper::isLoaded);
}

TEST_F(LoadingTest, ActionsFromAnotherThreadRunInOrderOnTheMainThread) {
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
    const auto build = [](Object& object) { object.Add<MainThreadDispatcher>(); };
    Build(build);
    // A second dispatcher comes and goes; the first must still be the instance that the thread
    // finds below.
    Build(build).Destroy();
    RunFrames();

    std::vector<int> order;
    // The thread is joined before a frame runs, so both actions are queued by then. An action run
    // on any thread but this one would push 0 in place of its number.
    std::thread([&order, main = std::this_thread::get_id()] {
        for (const int number : {1, 2}) {
            MainThreadDispatcher::Instance().Enqueue(
                [&order, main, number] { order.push_back(std::this_thread::get_id() == main ? number : 0); });
        }
    }).join();
    RunFrames();
    // Queued actions wait out the first frame and run in the second, in the order they were
    // queued.
    EXPECT_TRUE(order.empty());
    RunFrames();
    EXPECT_EQ(order, (std::vector{1, 2}));
}

TEST_F(LoadingTest, DataFilesComeBackAndADamagedOneIsReported) {
    FileExtend::SaveData("farm", Json::Parse(R"({"coins":5,"crops":["Wheat"]})", "test"));
    EXPECT_EQ(FileExtend::LoadData("farm").value().Dump(), R"({"coins":5,"crops":["Wheat"]})");

    const std::string path = FileExtend::FileNameToPath("farm.gd");
    std::vector<FileStatus> outcomes;
    // The first target overwrites the saved farm with a byte that is not JSON, which the failed
    // load below relies on. The second treats a file as a folder and gives NotFound; the empty
    // path gives Fail.
    for (const std::string& target : {path, path + "/below-a-file", std::string()}) {
        FileExtend::Save([&outcomes](FileStatus status) { outcomes.push_back(status); }, target, "\xff");
    }
    EXPECT_EQ(outcomes, (std::vector{FileStatus::Success, FileStatus::NotFound, FileStatus::Fail}));
    EXPECT_FALSE(FileExtend::LoadData("farm"));
    EXPECT_TRUE(TakeErrors().at(0).starts_with("[LoadData]: Exception: "));

    FileExtend::Delete(path);
    EXPECT_FALSE(FileExtend::LoadData("farm"));
}

TEST_F(LoadingTest, LoadersReportEveryOutcome) {
    using enum FileStatus;
    const std::string picture = Publish("shot.png", Bitmap({4, 2}).EncodePng());
    const std::string record = Publish("record.json", R"({"name":"Egg"})");
    EXPECT_EQ(StatusOf(FileExtend::DOLoadRes<std::string>, "tables/shop"), Success);
    EXPECT_EQ(StatusOf(FileExtend::DOLoadRes<AudioClip>, "tracks/absent"), NotFound);
    // The resource exists, as the string load has shown, so an unsupported type is told apart from
    // an absent resource: Fail against NotFound.
    EXPECT_EQ(StatusOf(FileExtend::DOLoadRes<int>, "tables/shop"), Fail);
    EXPECT_EQ(StatusOf(FileExtend::DOLoadTexture, record), Fail);
    EXPECT_EQ(StatusOf(FileExtend::DODownloadJson<Named>, record), Success);
    // Bytes that arrive but do not parse give Exception, while a file that is not there gives
    // Fail.
    EXPECT_EQ(StatusOf(FileExtend::DODownloadJson<Named>, picture), Exception);
    EXPECT_EQ(StatusOf(FileExtend::DODownloadJson<Named>, record + ".absent"), Fail);

    Sprite sprite;
    Finish(FileExtend::DOLoadSprite(picture, [&sprite](const Sprite& loaded) { sprite = loaded; }));
    EXPECT_EQ(sprite.Frame(), (Box{{0, 0}, {4, 2}}));
    // The sprite still holds the picture from the first load, so it can only be empty afterwards
    // if the callback ran with an empty one.
    Finish(FileExtend::DOLoadSprite(picture + ".absent", [&sprite](const Sprite& loaded) { sprite = loaded; }));
    EXPECT_FALSE(sprite);
}

TEST_F(LoadingTest, ADownloadThatStandsStillTimesOutAfterFiveSeconds) {
    const LoopbackServer silent;
    // Empty until the callback runs, which keeps "not yet called" apart from every status. The
    // checks fall at 4.9 and 5.1 seconds, on either side of the limit.
    std::optional<FileStatus> outcome;
    runner.StartRoutine(
        FileExtend::DOLoadTexture([&outcome](Bitmap*, FileStatus status) { outcome = status; }, silent.url));
    RunSeconds(4.9);
    EXPECT_FALSE(outcome);
    RunSeconds(0.2);
    EXPECT_EQ(outcome, FileStatus::TimeOut);
}

TEST_F(LoadingTest, ListsAreWrappedAsItems) {
    EXPECT_EQ(JsonHelper::ToJson<Named>({}), R"({"Items":[]})");
    const std::vector<Named> list{{"Egg"}, {"a \"b\""}};
    EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":[{"name":"Egg"},{"name":"a \"b\""}]})");
    const std::string indented = JsonHelper::ToJson(list, true);
    EXPECT_TRUE(indented.starts_with("{\n    \"Items\": ["));
    // The name with quotes in it proves that escaping survives the way out and back.
    EXPECT_EQ(JsonHelper::FromJson<Named>(indented).at(1).name, list[1].name);
    EXPECT_THROW(JsonHelper::FromJson<Named>("{"), std::runtime_error);
}

TEST_F(LoadingTest, AStoredListLongerOrDeeperThanTheGameWritesIsRefused) {
    // An unknown field is skipped, and its nesting, nine levels counted from the outer object, is
    // still accepted.
    EXPECT_EQ(JsonHelper::FromJson<Named>(R"({"Items":[{"name":"Egg","kept":[[[[{"a":[]}]]]]}]})").at(0).name, "Egg");
    // Forty arrays inside the three outer levels make 43. The long name is 2 << 20, or 2,097,152
    // characters, in an otherwise valid list.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const std::string longName(2 << 20, 'x');
    for (const std::string& text :
         {R"({"Items":[{"name":"Egg","kept":)" + deep + "}]}", R"({"Items":[{"name":")" + longName + R"("}]})"}) {
        // The message shows only the first 60 characters, since one of the texts is over two
        // million long.
        EXPECT_THROW(JsonHelper::FromJson<Named>(text), std::runtime_error) << text.substr(0, 60);
    }
}

TEST_F(LoadingTest, PathsAreCutDown) {
    // HideUrl keeps the last three segments and gives nothing when there are fewer. GetNameByPath
    // takes the text after the last slash up to its first dot and trims it, so " Main Theme
    // .v2.ogg" becomes "Main Theme"; without a dot the name is empty. In GetIdByPath " - " becomes
    // a single underscore, not three.
    const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
        {FileExtend::HideUrl, "https://example.org/a/b/c.png", "a/b/c.png"},
        {FileExtend::HideUrl, "a/b/c", "a/b/c"},
        {FileExtend::HideUrl, "a/b", ""},
        {FileUtils::GetNameByPath, "a.b/ Main Theme .v2.ogg", "Main Theme"},
        {FileUtils::GetNameByPath, "a.b/plain", ""},
        {FileUtils::GetNameByPath, " .hidden", ""},
        {FileUtils::GetIdByPath, "One - Two-Three Four.ogg", "One_Two_Three_Four"},
    };
    for (const auto& [cut, path, expected] : cases) EXPECT_EQ(cut(path), expected) << path;
}

}  // namespace
