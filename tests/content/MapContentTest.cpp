/*
 * Checks the farm map as data: which cells belong to what, and whether names, unlock requirements
 * and save keys agree. Two `Claims` serve as layers, one for the ground and one for what stands on
 * it. Ground has to be claimed first, because a thing is then tested against the owner of the
 * cells below it.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/tables/Names.h"
#include "scenes/farm/FarmMap.h"

namespace {

/// Cells, and what has each.
class Claims {
public:
    void Claim(const CellArea& area, const std::string& name) {
        for (const Vec2i& cell : area.Cells()) {
            // `try_emplace` leaves an existing entry alone, so on an overlap `entry` still names
            // the first owner and the message can give both.
            const auto [entry, isNew] = owners_.try_emplace({cell.x, cell.y}, name);
            EXPECT_TRUE(isNew) << name << " overlaps " << entry->second << " at " << cell.x << "," << cell.y;
        }
    }

    bool Covers(const CellArea& area, const std::string& name) const {
        return std::ranges::all_of(area.Cells(), [&](Vec2i cell) {
            // A cell that nobody claimed fails just as one with another owner does, so a thing may
            // not hang over the edge of the map's ground.
            const auto entry = owners_.find({cell.x, cell.y});
            return entry != owners_.end() && entry->second == name;
        });
    }

private:
    std::map<std::pair<int, int>, std::string> owners_;
};

TEST(MapContentTest, NothingOverlapsAndEachThingStandsOnItsOwnGround) {
    const FarmMap& map = FarmMap::Get();
    Claims ground;
    for (const CellArea& field : map.home) ground.Claim(field, "home");
    for (const MapArea& area : map.areas) ground.Claim(area.area, area.name);

    Claims things;
    const auto stand = [&](const MapFixture& thing, const std::string& on) {
        things.Claim(thing.area, thing.name);
        EXPECT_TRUE(ground.Covers(thing.area, on)) << thing.name << " reaches out of " << on;
    };
    // The plots' positions lie two cells apart and each plot is 2 by 2, so they touch but share no
    // cell.
    for (const Vec2i& cell : {Vec2i{2, 2}, {4, 2}, {4, 4}, {2, 4}}) stand({"a first plot", "", {cell, {2, 2}}}, "home");
    stand({"the first bakery", "", {{8, -4}, {3, 3}}}, "home");
    for (const char* name : {"silo", "storage", "house", "order_board", "market", "gift"})
        stand(map.Fixed(name), "home");
    // These two claim ground of their own instead of standing on "home", so they may overlap
    // neither home nor an area.
    for (const char* name : {"gold_mine", "harbor"}) ground.Claim(map.Fixed(name).area, name);
    for (const MapFixture& obstacle : map.obstacles) stand(obstacle, "home");
    for (const MapArea& area : map.areas) {
        EXPECT_FALSE(area.obstacles.empty()) << area.name;
        for (const MapFixture& obstacle : area.obstacles) stand(obstacle, area.name);
    }
}

TEST(MapContentTest, EveryAreaCanBeOpenedAndEveryObstacleHasOneToolAndItsOwnSaveKey) {
    const FarmMap& map = FarmMap::Get();
    // With an eleventh area, "map1" + "10" and "map11" + "0" would be one key.
    EXPECT_THAT(map.areas.size(), testing::AllOf(testing::Ge(8u), testing::Le(10u)));

    std::vector<MapFixture> obstacles = map.obstacles;
    for (int index = 0; const MapArea& area : map.areas) {
        // An area may require only areas before it: the one at index 3 may name 0, 1 and 2, the
        // first none. That rules out a circle of areas waiting for each other.
        EXPECT_THAT(area.requirements, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(index)))) << area.name;
        obstacles.insert(obstacles.end(), area.obstacles.begin(), area.obstacles.end());
        ++index;
    }
    for (const auto& [name, sprite, area] : obstacles) {
        EXPECT_FALSE(Names::Contains(name, "tree") && Names::Contains(name, "stone")) << name;
        for (const char* kind : {"tree", "stone"})
            EXPECT_EQ(name.find(kind) != name.npos, Names::Contains(sprite, kind)) << name << " looks like " << sprite;
    }

    std::set<std::string> keys;
    for (const auto& [name, sprite, area] : map.obstacles) {
        // The numbers are joined without a separator, so equal names at 1,12 and at 11,2 would
        // both end in "112" and share one key.
        const std::string key = name + std::to_string(area.position.x) + std::to_string(area.position.y);
        EXPECT_TRUE(keys.insert(key).second) << "two obstacles are saved as " << key;
    }
}

}  // namespace
