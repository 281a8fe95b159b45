/*
 * Tests the play script tool from two sides. The protocol tests run the whole program on piped
 * commands or script files and compare its answers, exit status and saves. The others call Target
 * and LegibilityFaults directly on the scene from BuildTargets, after a frame has run. Their
 * expected positions are pixels on a 1280 by 720 screen, whose centre is 640,360 and whose y grows
 * downwards.
 */
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/SaveIdentity.h"
#include "playtest/Legibility.h"
#include "playtest/Target.h"
#include "support/EngineTest.h"
#include "support/Scratch.h"

namespace {

using testing::HasSubstr;

// The nine commands up to `quit` give one line of JSON each, while the comment line and the `get`
// after `quit` give none. A `#` inside quotes belongs to the value. Both values outlive the
// relaunch, and failed commands leave the exit status at 0.
TEST(PlaytestProtocol, AnswersEachCommandAndGoesOnAfterAFailureAndARelaunch) {
    const ProgramRun run = RunProgram("playtest", R"(# Nothing answers this.
set a 1.0  # Nor this.
set "b c" "x # y"
expect a > 1
relaunch 10 kill
get a
get "b c"
get d
wait soon
quit
get a
)");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.output, R"({"ok": true}
{"ok": true}
{"ok": false, "error": "a is 1.0"}
{"ok": true}
{"ok": true, "value": 1.0}
{"ok": true, "value": "x # y"}
{"ok": true, "value": null}
{"ok": false, "error": "soon is not a number from 0 to 30000000"}
{"ok": true}
)");
}

TEST(PlaytestProtocol, AScriptResumesInsideAnIncludeAndNamesTheLineThatFails) {
    const TemporaryFolder folder;
    Files::Write(folder / "parts/earn.inc", "set n 3\nrelaunch 1\nset n 5\n");
    Files::Write(folder / "a.play", "remember n\ninclude parts/earn.inc\nchanged n 5\nexpect n == 6\nget n\n");
    const ProgramRun run = RunProgram("playtest " + folder / "a.play");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr("a.play:4: expect n == 6\n    n is 5"));
    EXPECT_EQ(run.output, "");
}

// Neither run may create `one`: the first picks the second options line by number, counted from 1,
// and the second names its own folder on the command line.
TEST(PlaytestProtocol, TheCommandLineOverridesTheChosenOptionsLine) {
    const TemporaryFolder folder;
    Files::Write(folder / "a.play", fmt::format("#! --save {0}/one\n#! --save {0}/two\nset n 1\n", folder.path));
    RunProgram("playtest --run 2 " + folder / "a.play");
    RunProgram(fmt::format("playtest --save {0}/three {0}/a.play", folder.path));
    EXPECT_FALSE(Files::Exists(folder / "one/save.db"));
    EXPECT_TRUE(Files::Exists(folder / "two/save.db"));
    EXPECT_TRUE(Files::Exists(folder / "three/save.db"));
}

// Carries the id by which the `building:` targets find a barn.
class SavedBarn : public Component, public SaveIdentity {
public:
    explicit SavedBarn(int id) : id_(id) {}
    int SaveId() const override { return id_; }

private:
    int id_;
};

/// A world unit is 100 pixels. The list clips its third row away and its second in half.
void BuildTargets(Object& scene) {
    // The size is half the height of the view, so 7.2 units fill 720 pixels.
    scene.AddChild("Camera").Add<Camera>().size = 3.6f;
    scene.Add<Grid>().cellSize = {2, 1};
    // The barn at 1 appears at 640 + 100 = 740, and the one at 9 at 1540, beyond the right edge.
    for (const int id : {1, 9}) {
        Object& barn = scene.AddChild("Barn", Vec2(id, 1));
        barn.Add<SavedBarn>(id);
        barn.AddChild("Body").Add<Collider>(Shape::Circle(0.5f));
    }
    Object& ui = scene.AddChild("Ui");
    ui.Add<Canvas>();
    const auto add = [](Object& parent, const char* name, Vec2 position) -> Object& {
        return UiRect::Of(parent.AddChild(name)).Place(Anchor::Centre, position, {100, 100}).Owner();
    };
    add(ui, "Row", {-300, 0}).Add<Button>();
    Object& list = add(ui, "List", {});
    list.Add<Clip>();
    // The list shows x from 590 to 690. The row at 80 spans 670 to 770, so its visible part is
    // centred on 680; the row at 200 starts at 790 and is wholly hidden.
    for (const float x : {0.f, 80.f, 200.f}) add(list, "Row", {x, 0}).Add<Label>(fmt::format("{}/9", x));
    Object& faded = add(ui, "Faded", {});
    // The alpha of the parent hides Ghost, which has no alpha group of its own.
    faded.Add<AlphaGroup>().alpha = 0;
    add(faded, "Ghost", {});
    add(ui, "Closed", {}).SetActive(false);
}

using TargetTest = EngineTest;

TEST_F(TargetTest, EveryFormAimsAtWhatIsVisible) {
    Build(BuildTargets);
    RunFrames();
    // Indexes count from 0 in scene order: the lone Row comes before those of the list, so
    // `Row[1]` is the list's first. An offset after `+` is in pixels: -5,40 moves 740,260 to
    // 735,300.
    const std::pair<const char*, Vec2> cases[] = {{"12,34", {12, 34}},        {"Row", {340, 360}},
                                                  {"Selectable", {340, 360}}, {"Row[1]", {640, 360}},
                                                  {"List/Row", {640, 360}},   {"Ui/List/Label[1]", {680, 360}},
                                                  {"text:80/9", {680, 360}},  {"List/text:0/9", {640, 360}},
                                                  {"building:1", {740, 260}}, {"building:1+-5,40", {735, 300}},
                                                  {"cell:1,-2", {940, 360}}};
    for (const auto& [text, aim] : cases) EXPECT_LT(Distance(Target(text).Get().aim, aim), 0.1f) << text;
    // GetAnywhere accepts the barn that Get refuses for being off the screen.
    EXPECT_NEAR(Target("building:9").GetAnywhere().aim.x, 1540, 0.1);
}

TEST_F(TargetTest, WhatIsNotVisibleIsExplained) {
    Build(BuildTargets);
    RunFrames();
    // The edges are exclusive: x = 1280 is already outside, and the offset 0,460 takes the barn
    // from y = 260 to 720. Where no name matches, the message lists those that exist; the clipped
    // 200/9 is not among them.
    const std::pair<const char*, const char*> cases[] = {
        {"Ghost", "faded out"},           {"List/Row[2]", "clipped"},    {"Closed", "one can press"},
        {"building:9", "off the screen"}, {"building:4", R"("1", "9")"}, {"text:Send", R"("0/9", "80/9")"},
        {"cell:40,0", "off the screen"},  {"cell:4", "not a cell"},      {"List/", "empty"},
        {"1280,10", "off the screen"},    {"5,-1", "off the screen"},    {"building:1+0,460", "off the screen"}};
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([text = text] { Target(text).Get(); }, testing::ThrowsMessage<std::exception>(HasSubstr(reason)))
            << text;
    }
}

using LegibilityTest = EngineTest;

TEST_F(LegibilityTest, NamesWhatOverflowsIsTooSmallOrLeavesTheScreen) {
    Build([](Object& scene) {
        BuildTargets(scene);
        const auto add = [&ui = *scene.FindChild("Ui")](const char* name, float x, Vec2 size) -> Object& {
            return UiRect::Of(ui.AddChild(name)).Place(Anchor::Centre, {x, 0}, size).Owner();
        };
        add("Narrow", 0, {40, 40}).Add<Label>("Sunflower", TextStyle{.minSize = 18});
        // This text may shrink to 8, so it is reported for its size, whereas Narrow stops at 18
        // and overflows.
        add("Shrunk", 0, {80, 40}).Add<Label>("Sunflower", TextStyle{.minSize = 8});
        add("Low", 0, {200, 50}).Add<Button>();
        // Centred at 640 + 620 = 1260 and 100 wide, it reaches 1310.
        add("Outside", 620, {100, 100}).Add<Button>();
    });
    RunFrames();
    // ElementsAre also requires that the objects of BuildTargets add no fault of their own.
    EXPECT_THAT(LegibilityFaults(),
                testing::ElementsAre(HasSubstr(R"(Narrow "Sunflower" overflows)"),
                                     HasSubstr(R"(Shrunk "Sunflower" is of size)"), HasSubstr("Low is 200 by 50"),
                                     HasSubstr("Outside leaves the screen")));
}

TEST_F(LegibilityTest, NamesAScreenThatDrawsAUnitSmallerThanTheInterfaceAllows) {
    Build(BuildTargets);
    // The cases fit a scale that is the smaller of width / 1280 and height / 720, with 0.8 still
    // allowed: 1024 by 576 gives exactly 0.8, 1023 just less, and 570 / 720 about 0.79.
    const std::pair<Vec2i, bool> cases[] = {
        {{1024, 576}, false}, {{1023, 768}, true}, {{560, 720}, true}, {{1280, 570}, true}, {{2520, 1080}, false}};
    for (const auto& [size, isFault] : cases) {
        Screen::Get().Resize(size);
        RunFrames();
        const std::vector<std::string> faults = LegibilityFaults();
        const bool named = std::ranges::any_of(
            faults, [](const std::string& fault) { return fault.find("pixels to the unit") != std::string::npos; });
        EXPECT_EQ(named, isFault) << size.x << "x" << size.y;
    }
}

}  // namespace
