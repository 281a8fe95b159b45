/*
 * Checks `PlayMarks::ShowsLessPlay`, which tells whether a save shows less play than a copy of it.
 * The tests start from the `Played` entries, change them, and pass the changed save first and the
 * copy second; swapping the two would turn the question round. Losses of lasting progress must be
 * reported, while spending, missing timers and further play must not. The last test covers values
 * that the game does not take at face value.
 */
#include "data/PlayMarks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Whole = std::int64_t;

/// A farm at level 7 with two buildings, an opened area, an upgraded silo, and a first quit behind it.
const PrefEntries Played{{"LevelGame", Whole{7}},         {"TypeObject1", Whole{0}},    {"TypeObject2", Whole{3}},
                         {"LockMap4", Whole{1}},          {"LockMap5", Whole{0}},       {"MaxStoreSilo", Whole{80}},
                         {"MaxStoreStorage", Whole{30}},  {"LevelStoreSilo", Whole{2}}, {"IsFirtOpen", Whole{1}},
                         {"Coin", Whole{5000}},           {"Diamond", Whole{12}},       {"ExpLevel", Whole{40}},
                         {"totalProductWheat", Whole{9}}, {"stepTutorial", Whole{14}},  {"TimeGrowing:1", Whole{60}},
                         {"localize", std::string("vi")}};

// Both a lower value and a missing entry count as a loss. For buildings the entry itself is the
// mark: `TypeObject1` is a building although its value is 0. A level stored as the string "7"
// counts as no level, even though the digit is the same.
TEST(PlayMarks, ASaveThatHasLostAMarkOfPlayShowsLessThanItsCopy) {
    const std::pair<const char*, std::function<void(PrefEntries&)>> losses[] = {
        {"one setting alone",
         [](PrefEntries& save) {
             save = {{"localize", std::string("vi")}};
         }},
        {"empty", [](PrefEntries& save) { save.clear(); }},
        {"a lower level", [](PrefEntries& save) { save["LevelGame"] = Whole{6}; }},
        {"no level", [](PrefEntries& save) { save.erase("LevelGame"); }},
        {"a level of another kind", [](PrefEntries& save) { save["LevelGame"] = std::string("7"); }},
        {"a building gone", [](PrefEntries& save) { save.erase("TypeObject2"); }},
        {"an area closed again", [](PrefEntries& save) { save["LockMap4"] = Whole{0}; }},
        {"a smaller silo", [](PrefEntries& save) { save["MaxStoreSilo"] = Whole{30}; }},
        {"a storage capacity gone", [](PrefEntries& save) { save.erase("MaxStoreStorage"); }},
        {"a silo upgrade gone", [](PrefEntries& save) { save.erase("LevelStoreSilo"); }},
        {"no first quit", [](PrefEntries& save) { save.erase("IsFirtOpen"); }},
    };
    for (const auto& [what, lose] : losses) {
        // A fresh copy for each case, so that one loss cannot hide behind the one before.
        PrefEntries save = Played;
        lose(save);
        EXPECT_TRUE(PlayMarks::ShowsLessPlay(save, Played)) << what;
    }
}

// Guards against false alarms: a save that differs from its copy only in these ways must not be
// taken for a damaged one.
TEST(PlayMarks, WhatPlayCanTakeAwayOrAddIsNoLoss) {
    const std::pair<const char*, std::function<void(PrefEntries&)>> changes[] = {
        {"the same", [](PrefEntries&) {}},
        {"everything spent and sold",
         [](PrefEntries& save) {
             // These amounts go up and down in normal play, so even 0 against the copy's 5000
             // coins says nothing.
             for (const char* key : {"Coin", "Diamond", "ExpLevel", "totalProductWheat"}) save[key] = Whole{0};
         }},
        {"timers, settings and the tutorial gone",
         [](PrefEntries& save) {
             // Here the entries are missing altogether, not just at 0, and still do not count as
             // marks.
             for (const char* key : {"TimeGrowing:1", "localize", "stepTutorial"}) save.erase(key);
         }},
        {"more play",
         [](PrefEntries& save) {
             // Marks may be higher than in the copy, or new to it: level 8 against 7, a third
             // building, another open area, and a silo of 130 against 80.
             save["LevelGame"] = Whole{8};
             save["TypeObject3"] = Whole{1};
             save["LockMap5"] = Whole{1};
             save["MaxStoreSilo"] = Whole{130};
         }},
    };
    for (const auto& [what, change] : changes) {
        PrefEntries save = Played;
        change(save);
        EXPECT_FALSE(PlayMarks::ShowsLessPlay(save, Played)) << what;
    }
}

TEST(PlayMarks, MarksCountAsTheGameReadsThem) {
    // The game reads a level beyond `int` as the first, and the next level up stores the second.
    PrefEntries copy = Played;
    // This is far above the largest `int`. Compared as it stands, it would make the save's level 2
    // look like a loss; read as level 1, it does not.
    copy["LevelGame"] = Whole{1} << 40;
    PrefEntries save = Played;
    save["LevelGame"] = Whole{2};
    EXPECT_FALSE(PlayMarks::ShowsLessPlay(save, copy));
    // Only a stored 1 opens an area, and a first quit stores 1 whatever stood there.
    copy = Played;
    // The 2 and the "yes" are no marks, so a save without these entries has lost nothing. The copy
    // must hold them, because only what the copy shows can be missed in the save.
    copy["LockMap5"] = Whole{2};
    copy["IsFirtOpen"] = std::string("yes");
    save = Played;
    save.erase("LockMap5");
    save.erase("IsFirtOpen");
    EXPECT_FALSE(PlayMarks::ShowsLessPlay(save, copy));
    // A new farm's copy has none to lose.
    EXPECT_FALSE(PlayMarks::ShowsLessPlay({{"localize", std::string("en")}}, {{"Coin", Whole{250}}}));
}

}  // namespace
