/// The host of the farm-rescue build: it spawns the level and the hero under the in-farm camera, and keeps a level
/// count of its own. `MG3_UIManager` is its screen.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "minigames/MiniGameHost.h"

class AudioSource;
class MG3_LevelController;

class MG3_Manager : public MiniGameHost {
public:
    MG3_Manager() { speedPlayer = 3; }

    Template player;
    /// Where the hero starts, whatever the level's own start point.
    Handle<Object> posStart;
    /// A level number to force on every load; 0 for none.
    int lvTest = 0;
    std::vector<Template> levels;
    Handle<AudioSource> music;

    /// The number of levels won here.
    static int LevelMiniGame3();
    static void SetLevelMiniGame3(int count);
    static void RessetLevel() { SetLevelMiniGame3(0); }

    /// Replaces the level and the hero with fresh ones, of the level that was chosen last, at the end of the frame.
    void LoadLevel();
    /// The look of the hero, who is the animal to save.
    std::string Captive() const override;

private:
    void Enabled() override;
    void FirstFrame() override;

    void OnShowMinigameInFarmHandle(bool isShown);
    Routine SpawnAtEndOfFrame();
    void SpawnLevel();

    Handle<MG3_LevelController> levelCurrent_;
    Handle<Task> spawning_;
    int tempLevel_ = 0;
};
