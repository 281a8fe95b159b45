/*
 * Runs a level loader and a sound player, each in a small scene built by hand. The Build callbacks
 * fill in the fields before any frame runs, and the tests then reach each component through its
 * static instance. The templates only set a tag or add an audio source, so the results can be
 * found by tag or counted.
 */
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "minigames/rescue/MNG2_GameManager.h"
#include "minigames/rescue/MNG2_SoundManager1.h"
#include "support/EngineTest.h"

namespace {

using RescueStandaloneTest = EngineTest;

Template Tagged(const std::string& tag) {
    // The tag is captured by copy because the template is used after this call has returned.
    return {tag, [tag](Object& object) { object.tag = tag; }};
}

TEST_F(RescueStandaloneTest, TheLoaderGoesRoundItsLevels) {
    Build([](Object& root) {
        MNG2_GameManager& loader = root.AddChild("loader").Add<MNG2_GameManager>();
        loader.win = root.AddChild("win");
        loader.lost = root.AddChild("lost");
        loader.textLevel = root.AddChild("textLevel").Add<Label>();
        loader.levels = {Tagged("first"), Tagged("second")};
        loader.phaohoa = Tagged("fireworks");
    });
    RunFrames();
    MNG2_GameManager& loader = *MNG2_GameManager::instance;
    // With two levels the index goes from 0 to 1 and back to 0, and the title shows that index as
    // it is, counted from zero.
    for (const auto& [tag, title] : {std::pair{"second", "Level 1"}, {"first", "Level 0"}}) {
        loader.Win();
        // The checks at 1.9 s and 2.1 s stand on either side of the moment when the fireworks give
        // way to the panel.
        RunSeconds(1.9);
        EXPECT_TRUE(World::FindTagged("fireworks") && !loader.win->IsActive());
        RunSeconds(0.2);
        EXPECT_TRUE(!World::FindTagged("fireworks") && loader.win->IsActive());

        loader.ButtonHandle();
        RunFrames();
        // The panels and the label hang from the root, so the loader's only child is the current
        // level and the one before it has gone.
        ASSERT_EQ(loader.Owner().ChildCount(), 1);
        EXPECT_EQ(loader.Owner().Child(0).tag, tag);
        EXPECT_EQ(loader.textLevel->Text(), title);
    }
}

TEST_F(RescueStandaloneTest, ASoundHasOneSpeakerWhichGoesWhenItIsOver) {
    Build([](Object& root) {
        MNG2_SoundManager1& sounds = root.Add<MNG2_SoundManager1>();
        sounds.speaker = {"speaker", [](Object& speaker) { speaker.Add<AudioSource>(); }};
        sounds.audioClips = {Audio::LoadClip("Sounds/attack")};
    });
    const auto play = [] { MNG2_SoundManager1::instance->PlaySound(MNG2_SoundManager1::TypeSound::Attack, 1, false); };
    play();
    play();
    EXPECT_EQ(World::FindAll<AudioSource>().size(), 1u);
    RunSeconds(3);
    // A value of 1 silences sounds. The last check thus covers two things: the first speaker went
    // within the three seconds, and this play adds none.
    Prefs::SetInt("AllowSound", 1);
    play();
    EXPECT_TRUE(World::FindAll<AudioSource>().empty());
}

}  // namespace
