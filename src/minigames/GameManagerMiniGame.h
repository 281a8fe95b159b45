/// Runs the current mini-game in the idle scene: spawns the level that the player has reached, and handles the win and
/// its payout, the loss, the replay and the way on.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "minigames/MiniGameHost.h"

class Animator;
class AudioSource;
class Canvas;
class Label;
class MG3_LevelController;
class ParticleSystem;
class Slider;

class GameManagerMiniGame : public MiniGameHost {
public:
    /// A level number to force while the test switch is on; 0 for none.
    int LevelTest = 0;
    Handle<Canvas> canvas;
    // Each has a `UITextNumber` beside it.
    Handle<Label> txtCoin;
    Handle<Label> txtDiamond;
    Handle<Object> parentLevel;
    std::vector<Handle<Object>> effectWin;
    Handle<Animator> animBtnNext;
    Handle<Label> txtHome;

    // The tower game. The farm-rescue game uses its panels too.
    std::vector<Template> levels1;
    Handle<Object> win1;
    Handle<Object> lost1;
    Handle<Label> txtCoinWin1;
    Handle<Label> txtDiamondWin1;
    Handle<AudioSource> music1;
    std::vector<Handle<Object>> objGame1;
    /// Plays where the house gains a floor: at one of `tfPosFx`.
    Handle<ParticleSystem> fxFloorHuse;
    std::vector<Handle<Object>> tfPosFx;

    // The rescue game.
    std::vector<Template> levels2;
    Handle<Object> win2;
    Handle<Object> lost2;
    Handle<Label> txtCoinWin2;
    Handle<Label> txtDiamondWin2;
    Handle<AudioSource> music2;

    // The farm-rescue game.
    std::vector<Template> levels3;
    Handle<AudioSource> music3;
    Handle<Object> objLevelG3;
    Handle<Label> txtLevelCurrent;
    Handle<Label> txtLevelNext;
    Handle<Slider> slider;
    Template player;

    std::string Captive() const override;
    /// Counts once for each spawned level.
    void Win() override;
    void PressKey() override;
    void Replay();
    void Next();

    /// Stores the next enabled version, if there is one.
    static void NextVersionMinigame();
    static void RessetLevel();

private:
    /// What the running version plays with.
    struct VersionSet {
        std::vector<Template> levels;
        Handle<Object> win;
        Handle<Object> lost;
        Handle<Label> txtCoinWin;
        Handle<Label> txtDiamondWin;
        Handle<AudioSource> music;
    };

    void Created() override;
    void Enabled() override;
    void FirstFrame() override { StartVersion(); }

    void StartVersion();
    VersionSet SetOfVersion() const;
    void AcitveObjGame1(bool isActive) const;
    void HidePanels() const;

    /// Spawns the level of `tempLevel_` at the end of the frame.
    void InstanceObjLevel();
    Routine SpawnAtEndOfFrame();
    void SpawnLevel();
    void RandomLevel();
    void SpawnFarmRescueHero();
    Routine DelayFloor();

    void ShowWinEffects() const;
    Routine DelayShowWin();
    void ShowPayout(int oldCoin, int oldDiamond) const;

    void OnGameLostHandle();
    void OnReplayHandle();
    void OnFxFloorHouseHandle(int floorIndex);
    void OnProgressHandle(float progress);

    /// Sends the analytics event "<action>_<version>".
    void Report(std::string_view action) const;

    std::string version_;
    VersionSet active_;
    /// The index of the level to spawn.
    int tempLevel_ = 0;
    Handle<Object> objLevel_;
    Handle<Task> spawning_;
    Handle<MG3_LevelController> levelCurrent_;
    /// The rescue game's pins pulled in this level.
    int keyCount_ = 0;
    bool isLevelWon_ = false;
    bool isLeaving_ = false;
};
