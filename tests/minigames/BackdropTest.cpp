#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/farmrescue/MG3_Player.h"
#include "playtest/Driver.h"

namespace {

/// The rigs and pictures that the world shows, but for the hero's, whose look is drawn at random.
std::set<std::string> LooksInTheWorld() {
    std::set<std::string> looks;
    const auto* hero = World::Find<MG3_Player>();
    const auto isHeros = [hero](const Component& part) { return hero && part.Owner().IsWithin(hero->Owner()); };
    for (const Rig* rig : World::FindAll<Rig>()) {
        if (!isHeros(*rig)) looks.insert("rig " + rig->Name());
    }
    for (const SpriteRenderer* picture : World::FindAll<SpriteRenderer>()) {
        if (!isHeros(*picture) && picture->sprite) looks.insert(picture->sprite.Name());
    }
    return looks;
}

/// The first farm-rescue level, as the build shows it once it is in play.
std::set<std::string> FirstFarmRescueLevel(BuildMarketing variant) {
    Driver driver(LaunchOptions{.game = {.variant = variant}});
    EXPECT_TRUE(driver.RunUntil([] { return World::Find<MG3_LevelController>() != nullptr; }));
    driver.Wait(3);
    return LooksInTheWorld();
}

// The farm-rescue build plays its levels under a camera of its own, but what stands behind them is the game's own,
// as the whole game shows it: nothing of the farm.
TEST(MiniGameBackdrop, TheFarmRescueBuildShowsALevelAsTheWholeGameDoes) {
    const std::set<std::string> whole = FirstFarmRescueLevel(BuildMarketing::AllGame);
    const std::set<std::string> own = FirstFarmRescueLevel(BuildMarketing::MiniGameFarmRescue);
    ASSERT_THAT(whole, testing::Contains("rig windmill"));
    std::vector<std::string> added;
    std::vector<std::string> missing;
    std::ranges::set_difference(own, whole, std::back_inserter(added));
    std::ranges::set_difference(whole, own, std::back_inserter(missing));
    EXPECT_THAT(added, testing::IsEmpty());
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
