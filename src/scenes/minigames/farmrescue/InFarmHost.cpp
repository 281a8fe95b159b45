/*
 * Adds two sibling objects to the scene: the game's manager, given the hero, the levels and the
 * music, and the screen with its bar, panels and counters. Both use the same shell camera, so
 * GameShell::Current() must already answer a shell when AddInFarmHost runs.
 */
#include "scenes/minigames/farmrescue/InFarmHost.h"

#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "minigames/farmrescue/MG3_UIManager.h"
#include "scenes/minigames/MiniGamePanels.h"
#include "scenes/minigames/farmrescue/Animals.h"
#include "scenes/minigames/farmrescue/FarmRescueLevels.h"
#include "scenes/minigames/farmrescue/Stage.h"
#include "services/audio/Sounds.h"
#include "ui/shell/GameShell.h"

namespace {

void AddScreen(Object& scene) {
    Object& root = scene.AddChild("MG3_UIManager");
    auto& screen = root.Add<MG3_UIManager>();
    Canvas& canvas = AddMiniGameCanvas(root);
    canvas.camera = GameShell::Current()->cameraMinigameInFarm;
    canvas.sortingLayer = SortingLayer::Canvas;

    const LevelBar bar = AddLevelBar(canvas.Owner(), "levelBar");
    screen.txtLevelCurrent = bar.txtLevelCurrent;
    screen.txtLevelNext = bar.txtLevelNext;
    screen.slider = bar.slider;

    // The panels' buttons call back into `screen`, so that component has to exist before they are
    // built.
    const WinPanel win =
        AddWinPanel(canvas.Owner(), "uiWin", Translate("Next"), Theme::On<&MG3_UIManager::Btn_Home_Click>(screen));
    screen.uiWin = win.root;
    screen.txtCoinWin = win.txtCoinWin;
    screen.txtDiamondWin = win.txtDiamondWin;
    screen.uiLost = AddLossPanel(canvas.Owner(), "uiLost", Theme::On<&MG3_UIManager::Btn_Replay_Click>(screen));

    const MiniGameCounters counters = AddCounters(canvas.Owner(), "txtCoinMain", "txtDiamondMain");
    screen.txtCoinMain = counters.coin;
    screen.txtDiamondMain = counters.diamond;
}

}  // namespace

void AddInFarmHost(Object& scene) {
    Object& root = scene.AddChild("MG3_Manager");
    auto& host = root.Add<MG3_Manager>();
    host.camera = GameShell::Current()->cameraMinigameInFarm;
    host.player = FarmRescue::Hero();
    // HeroPlace leaves out the lift because the stage is lowered by it: (-4, 0) becomes (-5, 0),
    // which is also the world place of a level's own posStart when its root is at the origin.
    host.posStart = root.AddChild("posStart", FarmRescue::HeroPlace(FarmRescue::Start));
    host.levels = FarmRescue::Levels();
    host.music = AddMusic(root, "music", Tracks::FarmRescue);
    AddScreen(scene);
}
