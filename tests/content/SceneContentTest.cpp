/*
 * Boots the game and builds its scenes, shop items and minigame levels, so that content which is
 * missing shows up as a failed test. Built trees are also walked for fixed texts, which must have
 * a row in the language table. The later tests work on the asset folders instead: they load the
 * rigs and search the level files for kinds of pieces and sounds. Tests that build things call
 * `Start` first.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "engine/animation/ClipSet.h"
#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/EnumNames.h"
#include "scenes/Game.h"
#include "scenes/minigames/farmrescue/FarmRescueLevels.h"
#include "scenes/minigames/farmrescue/Pieces.h"
#include "scenes/minigames/rescue/Pieces.h"
#include "scenes/minigames/rescue/RescueLevels.h"
#include "scenes/minigames/tower/TowerLevels.h"
#include "support/EngineTest.h"
#include "ui/shell/LanguagesText.h"

namespace {

/// A builder throws, with the name, when a sprite, a rig or a clip is missing. So building everything finds them all.
class SceneContentTest : public EngineTest {
protected:
    static constexpr double BootSeconds = 9;

    // The tutorial is switched off before the game starts, and the boot then has 9 seconds to
    // reach its two scenes. A failed ASSERT leaves this helper but not the test that called it.
    void Start(BuildMarketing variant) {
        PlayerPrefSave::SetIsTutorial(false);
        StartGame({.variant = variant});
        RunSeconds(BootSeconds);
        ASSERT_EQ(World::SceneCount(), 2);
    }

    /// The fixed texts of the tree, whether they are on show or not.
    static void ExpectTranslated(Object& root) {
        root.ForEachInTree([](const Object& object) {
            // A `LanguagesText` has its text in the `Label` of the same object, whereas a
            // `WorldText` carries its own.
            if (object.Find<LanguagesText>()) ExpectInTable(object.Get<Label>().Text(), object);
            if (const auto* text = object.Find<WorldText>()) ExpectInTable(text->Text(), object);
        });
    }

    static void ExpectToBuild(const Template& source) {
        SCOPED_TRACE(source.Name());
        // The setup callback makes the copy inactive. A throwing builder becomes a failure under
        // the template's name, and the caller's loop goes on to the next one.
        EXPECT_NO_THROW(ExpectTranslated(source.Create(nullptr, [](Object& copy) { copy.SetActive(false); })));
    }

private:
    static void ExpectInTable(const std::string& text, const Object& object) {
        // A text without letters, such as "3/20", needs no row, while "Lv 3" does. The letter is
        // taken as `unsigned char` because `isalpha` is undefined for negative values.
        if (std::ranges::none_of(text, [](unsigned char letter) { return std::isalpha(letter); })) return;
        EXPECT_TRUE(DataManager::LanguegesAsset()->First([&](const DataLangueges& row) { return row.name == text; }))
            << object.Path() << ": tables/texts.json lacks \"" << text << '"';
    }
};

class VariantContentTest : public SceneContentTest, public testing::WithParamInterface<std::string> {};

TEST_P(VariantContentTest, TheScenesAndPanelsBuildWithEveryTextInTheTable) {
    // `value()` throws if the name does not parse back to a variant, which fails the test.
    Start(ParseEnum<BuildMarketing>(GetParam()).value());
    for (int index = 0; index < World::SceneCount(); ++index) ExpectTranslated(World::Scene(index));
}

// The cases come from the names of the enum, so the list of variants is not kept here a second
// time.
INSTANTIATE_TEST_SUITE_P(All, VariantContentTest, testing::ValuesIn(NamesOf<BuildMarketing>()),
                         [](const auto& variant) { return variant.param; });

TEST_F(SceneContentTest, EveryShopItemAndEveryLevelBuilds) {
    Start(BuildMarketing::Farm);
    ASSERT_EQ(DataManager::ShopAsset()->tempNull, "");
    for (const ShopData* item : DataManager::ShopAsset()->list) ExpectToBuild(item->templates);
    for (const std::vector<Template>& levels : {Tower::Levels(), Rescue::Levels(), FarmRescue::Levels()}) {
        EXPECT_GE(levels.size(), 12u);
        for (const Template& level : levels) ExpectToBuild(level);
    }
}

TEST_F(SceneContentTest, EveryRigAndAnimatorLoads) {
    for (const std::string folder : {"", "animators/", "farmrescue/"}) {
        const std::vector<std::string> names = Assets::List("rigs/" + folder, ".json");
        // Without this check an empty or misspelt folder would pass, as the loop below would have
        // nothing to load.
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) EXPECT_NO_THROW(ClipSet::Load(folder + name));
    }
}

/// Every text that stands under `key`, at any depth of any of the game's levels.
std::set<std::string> UsedIn(const std::string& game, const std::string& key) {
    // The search runs over the dumped text, so it counts on `Dump` writing no blank after the
    // colon. For "kind", the text `"kind":"wolf"` gives `wolf`; values that are not strings do not
    // match.
    const std::string mark = Json::Quote(key) + ":\"";
    std::set<std::string> used;
    for (const std::string& name : Assets::List("levels/" + game, ".json")) {
        const std::string level = Assets::ReadJson(fmt::format("levels/{}/{}.json", game, name)).Dump();
        for (std::size_t at = level.find(mark); at != level.npos; at = level.find(mark, at)) {
            // Moving past the mark puts `at` on the first letter of the value, and the next search
            // starts from there instead of finding the same mark again.
            at += mark.size();
            used.insert(level.substr(at, level.find('"', at) - at));
        }
    }
    return used;
}

TEST_F(SceneContentTest, EveryKindOfPieceIsInSomeLevelAndTheLevelsSoundsExist) {
    using testing::IsSupersetOf;
    const std::string foeRig = "tower_";
    for (const std::string& rig : Assets::List("rigs", ".json")) {
        // The rest of the rig's name is the kind: a rig "tower_bat" would need a level with the
        // kind "bat". The hero is exempt.
        if (!rig.starts_with(foeRig) || rig == "tower_hero") continue;
        EXPECT_THAT(UsedIn("tower", "kind"), testing::Contains(rig.substr(foeRig.size())));
    }
    // A superset is enough: levels may use further kinds, but a known kind that no level uses
    // fails.
    EXPECT_THAT(UsedIn("rescue", "kind"), IsSupersetOf(Rescue::PieceKinds()));
    EXPECT_THAT(UsedIn("rescue", "bridge"), IsSupersetOf({"drawbridge", "footbridge"}));
    EXPECT_THAT(UsedIn("farmrescue", "kind"), IsSupersetOf(FarmRescue::PieceKinds()));
    EXPECT_THAT(UsedIn("farmrescue", "kind"), IsSupersetOf(NamesOf<MG3_MouseHandle>()));
    // Sounds are checked the other way round, from the levels to the files: each sound a level
    // names must be found.
    for (const std::string& sound : UsedIn("farmrescue", "sound"))
        EXPECT_TRUE(Audio::FindClip("Sounds/" + sound)) << sound;
}

}  // namespace
