/*
 * Plays small clips parsed from inline JSON and samples the pose at chosen times, to check
 * looping, speed, fading and the errors for malformed tracks.
 */
#include "engine/animation/ClipPlayer.h"

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "support/EngineTest.h"

namespace {

using ClipPlayerTest = EngineTest;

std::shared_ptr<ClipSet> Parse(const std::string& tracks) {
    const std::string text = R"({"start": "a", "blend": 0.5, "parts": [{"name": "arm"}], "clips": {
        "rest": {"length": 1, "tracks": {}}, "a": {"length": 2, "loop": true, "tracks": {)" +
                             tracks + "}}}}";
    return std::make_shared<ClipSet>("test", Json::Parse(text, "test.json"));
}

TEST_F(ClipPlayerTest, LoopsAtItsSpeedAndFadesIntoTheNextClip) {
    ClipPlayer player(Parse(R"("arm.y": [[0, 0], [2, 20, "linear"]], "arm.alpha": [[0, 1], [1, 0, "step"]])"));
    RunSeconds(0.5);
    EXPECT_NEAR(player.Sample()[0].offset.y, -5, 1e-3);
    EXPECT_EQ(player.Sample()[0].alpha, 1);

    player.SetSpeed(3);
    RunSeconds(1);
    // At 0.5 + 1 * 3 = 3.5 seconds the 2-second loop stands at 1.5, three quarters of the way to
    // 20, with the sign turned. Alpha has passed its step at 1.
    EXPECT_NEAR(player.Sample()[0].offset.y, -15, 1e-3);
    EXPECT_EQ(player.Sample()[0].alpha, 0);

    player.Play(player.Set().ClipNamed("rest"), false);
    RunSeconds(0.25);
    // Half of the 0.5-second blend is over, so half of -15 is left: the old clip is held where it
    // stood, not played on.
    EXPECT_NEAR(player.Sample()[0].offset.y, -7.5, 1e-3);
    EXPECT_FALSE(player.IsAtRest());
    RunSeconds(0.5);
    EXPECT_TRUE(player.IsAtRest());
}

TEST_F(ClipPlayerTest, AMistakeInAFileIsNamedWithItsPlace) {
    for (const char* track : {R"("leg.y": [[0, 0]])", R"("arm.z": [[0, 0]])", R"("arm.y": [])", R"("arm.y": [[0]])",
                              R"("arm.sprite": [[0, "no/such"]])"}) {
        EXPECT_THAT([&] { Parse(track); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("test.json/clips/a/tracks/")))
            << track;
    }
}

}  // namespace
