/*
 * Sets up the scene in which the mini-games run: a camera shake and one host. The marketing build
 * for the farm rescue gets the host from `AddInFarmHost`; other builds get a single manager that
 * holds levels and music for three games, with one canvas between them. The manager's fields are
 * filled here, and the panels' buttons call back into it.
 */
#include "scenes/minigames/IdleScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "minigames/GameManagerMiniGame.h"
#include "minigames/ShakeCamera.h"
#include "scenes/minigames/MiniGamePanels.h"
#include "scenes/minigames/farmrescue/Animals.h"
#include "scenes/minigames/farmrescue/FarmRescueLevels.h"
#include "scenes/minigames/farmrescue/InFarmHost.h"
#include "scenes/minigames/rescue/RescueLevels.h"
#include "scenes/minigames/tower/TowerLevels.h"
#include "services/audio/Sounds.h"
#include "ui/shell/GameShell.h"

namespace {

void AddScreen(GameManagerMiniGame& host) {
    host.canvas = AddMiniGameCanvas(host.Owner());
    Object& canvas = host.canvas->Owner();

    const LevelBar bar = AddLevelBar(canvas, "objLevelG3");
    host.objLevelG3 = bar.root;
    host.txtLevelCurrent = bar.txtLevelCurrent;
    host.txtLevelNext = bar.txtLevelNext;
    host.slider = bar.slider;

    // All three games end on the same two panels.
    const WinPanel win = AddWinPanel(canvas, "win", {}, Theme::On<&GameManagerMiniGame::Next>(host));
    // Both fields name one panel, so hiding `win1` hides `win2` as well. The same holds for the
    // texts and for the loss panel below.
    host.win1 = host.win2 = win.root;
    host.txtCoinWin1 = host.txtCoinWin2 = win.txtCoinWin;
    host.txtDiamondWin1 = host.txtDiamondWin2 = win.txtDiamondWin;
    host.txtHome = win.caption;
    host.animBtnNext = win.button;
    host.lost1 = host.lost2 = AddLossPanel(canvas, "lost", Theme::On<&GameManagerMiniGame::Replay>(host));

    const MiniGameCounters counters = AddCounters(canvas, "txtCoin", "txtDiamond");
    host.txtCoin = counters.coin;
    host.txtDiamond = counters.diamond;
}

void AddTowerGame(GameManagerMiniGame& host) {
    host.levels1 = Tower::Levels();
    host.music1 = AddMusic(host.Owner(), "music1", Tracks::Tower);
    Object& effects = host.Owner().AddChild("objGame1");
    host.objGame1 = {effects};
    host.fxFloorHuse = Tower::AddRubble(effects, "fxFloorHuse", {2.4f, 0.8f});
    // Must come before the object is switched on, or the rubble would burst at once and not wait
    // to be played.
    host.fxFloorHuse->settings.playOnEnable = false;
    host.fxFloorHuse->Owner().SetActive(true);
    // One empty marker for each floor of the house, in the order of the list, for the rubble to be
    // moved to.
    for (const Vec2& place : Tower::HouseFloorPlaces()) host.tfPosFx.emplace_back(effects.AddChild("tfPosFx", place));
}

void AddHost(Object& scene) {
    Object& root = scene.AddChild("GameManagerMiniGame");
    GameManagerMiniGame& host = root.Add<GameManagerMiniGame>();
    host.parentLevel = root.AddChild("parentLevel");
    host.effectWin = AddWinEffects(root);
    AddScreen(host);
    AddTowerGame(host);
    host.levels2 = Rescue::Levels();
    host.music2 = AddMusic(root, "music2", Tracks::Rescue);
    host.levels3 = FarmRescue::Levels();
    host.player = FarmRescue::Hero();
    host.music3 = AddMusic(root, "music3", Tracks::FarmRescue);
}

}  // namespace

void BuildIdleScene(Object& scene) {
    // The animator is looked for from the mini-game camera upwards, so the shell has to be there
    // before this scene is built.
    scene.AddChild("ShakeCamera").Add<ShakeCamera>().anim =
        GameShell::Current()->cameraMinigame->Owner().FindAbove<Animator>();
    if (GameShell::BuildMarketing() == BuildMarketing::MiniGameFarmRescue) {
        AddInFarmHost(scene);
    } else {
        AddHost(scene);
    }
}
