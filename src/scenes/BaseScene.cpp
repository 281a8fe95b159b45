#include "scenes/BaseScene.h"

#include "data/DataManager.h"
#include "data/GameStatisticsManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventDispatcher.h"
#include "framework/loading/MainThreadDispatcher.h"
#include "framework/loading/SceneHelper.h"
#include "framework/pool/ObjectPool.h"
#include "scenes/GameOptions.h"
#include "scenes/Panels.h"
#include "scenes/UiLayers.h"
#include "scenes/farm/ShopTemplates.h"
#include "scenes/minigames/MiniGameCameras.h"
#include "scenes/panels/Overlays.h"
#include "scenes/panels/TopBar.h"
#include "scenes/theme/Theme.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "services/debug/CameraTakeScreenShot1.h"
#include "ui/flow/GameUIManager.h"
#include "ui/shell/LoadGameContent.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/QualityManager.h"
#include "ui/shell/UIManager.h"

namespace {

/// Above every other canvas, and above the effects that fly over them.
constexpr int OverlayOrder = 1000;

template <class T>
T& AddManager(Object& scene) {
    return scene.AddChild(TypeName(typeid(T))).Add<T>();
}

void AddManagers(Object& scene) {
    AddManager<EventDispatcher>(scene);
    AddManager<GameStateManager>(scene);
    AddManager<MainThreadDispatcher>(scene);
    AddManager<ObjectPool>(scene);
    AddManager<SceneHelper>(scene);
    AddManager<LoadGameContent>(scene);
    AddManager<LocalizedManager>(scene);
    AddManager<QualityManager>(scene);
    AddManager<DataManager>(scene).shopAsset.findTemplate = FindShopTemplate;
    AddManager<GameStatisticsManager>(scene);
    AddManager<AnalyticsManager>(scene);
    AdsManager::AddTo(scene.AddChild("AdsManager"));
    AddManager<SoundManager>(scene);

    auto& music = AddManager<MusicManager>(scene);
    music.audioSourceReal = music.Owner().Add<AudioSource>();
    music.defaultClip = Audio::LoadClip(Tracks::Farm);
    music.audioSourceReal->clip = music.defaultClip;
}

void AddCameras(Object& scene, GameShell& shell) {
    Camera& farm = scene.AddChild("cameraMain").Add<Camera>();
    farm.background = Palette::Grass;
    farm.Owner().Add<TouchCamera>();
    shell.cameraMain = farm;
    if (shell.isTest) farm.Owner().Add<CameraTakeScreenShot1>().cameraMain = farm;

    const MiniGameCameras miniGame = AddMiniGameCameras(scene);
    shell.cameraMinigame = miniGame.cameraMinigame;
    shell.cameraMinigameInFarm = miniGame.cameraMinigameInFarm;
}

UiLayers AddCanvases(Object& scene, GameShell& shell) {
    using Theme::Group;
    Object& main = scene.AddChild("Canvas");
    shell.canvas = main.Add<Canvas>();
    main.Add<UIManager>();
    Object& overlay = scene.AddChild("Overlay");
    overlay.Add<Canvas>(Canvas::Space::Screen, OverlayOrder);
    return {Group(main, "Hud"),      Group(main, "WorldPanels"), Group(main, "Shop"),      Group(main, "Popups"),
            Group(main, "LevelUp"),  Group(main, "Tutorial"),    Group(main, "Wallet"),    Group(overlay, "Dialogs"),
            Group(overlay, "Toast"), Group(overlay, "Splash"),   Group(overlay, "Loading")};
}

}  // namespace

void BuildBaseScene(Object& scene, const GameOptions& options) {
    AddManagers(scene);
    auto& flow = AddManager<GameUIManager>(scene);
    flow.buildMarketing = options.variant;
    flow.isTest = options.isTest;
    flow.fontEnglish = flow.fontVietnamese = &Font::Default();
    AddCameras(scene, flow);

    const UiLayers layers = AddCanvases(scene, flow);
    Button& settingsButton = AddTopBar(flow, layers);
    AddPanels(flow, layers, settingsButton);
    AddMessageBox(layers.dialogs);
    AddToast(layers.toast);
    AddLoadingOverlay(layers.loading);
    flow.splashScreen = AddSplash(layers.splash);
}
