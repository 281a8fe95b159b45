/*
 * Assembles the permanent scene by hanging managers, cameras and canvases under one root object.
 * The flow manager ties the two steps together: the first stores the cameras and the splash in it,
 * and the second finds it again in the scene and adds the main canvas and the exit dialog. The
 * overlay is found again too, by its name, and its layers are put in place by index, so the order
 * in which they are added matters.
 */
#include "scenes/BaseScene.h"

#include "data/DataManager.h"
#include "data/GameStatisticsManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Template.h"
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
#include "scenes/panels/SystemPanels.h"
#include "scenes/panels/TopBar.h"
#include "scenes/theme/Theme.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "services/debug/CameraTakeScreenShot1.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UiExit.h"
#include "ui/shell/LoadGameContent.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/QualityManager.h"
#include "ui/shell/UIManager.h"

namespace {

/// Above every other canvas, and above the effects that fly over them.
constexpr int OverlayOrder = 1000;
// Shared by both steps: `AddOverlay` creates the object under this name and `AddRestOfUi` finds it
// by the same one.
constexpr const char* OverlayName = "Overlay";

// Gives the manager a child object of its own, named after its type, and returns the component so
// that the caller can go on to set it up.
template <class T>
T& AddManager(Object& scene) {
    return scene.AddChild(TypeName(typeid(T))).Add<T>();
}

void AddManagers(Object& scene) {
    AddManager<EventDispatcher>(scene);
    AddManager<GameStateManager>(scene);
    AddManager<MainThreadDispatcher>(scene);
    // Its pools come with the top bar, which is built after the splash is up, and so before the first frame.
    AddManager<ObjectPool>(scene).startupPoolMode = ObjectPool::StartupPoolMode::OnFirstFrame;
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
    // The source sits on the manager's own object. It is given the farm track here but not
    // started.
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

/// The canvas that covers every other, with only the splash for now.
void AddOverlay(Object& scene, GameUIManager& flow) {
    Object& overlay = scene.AddChild(OverlayName);
    overlay.Add<Canvas>(Canvas::Space::Screen, OverlayOrder);
    flow.splashScreen = AddSplash(Theme::Group(overlay, "Splash"));
}

/// A layer that fills the overlay, built whole and put at `index` among the overlay's layers.
void AddOverlayLayer(Object& overlay, const char* name, int index, const std::function<void(Object& layer)>& build) {
    // The builder holds `build` by reference, which works because the template is a temporary that
    // is used up within this statement.
    Template(name,
             [&build](Object& layer) {
                 Theme::Filling()(UiRect::Of(layer));
                 build(layer);
             })
        .Create(&overlay)
        .SetSiblingIndex(index);
}

/// The top bar and every panel.
void BuildMainCanvas(Object& main, GameUIManager& flow) {
    using Theme::Group;
    flow.canvas = main.Add<Canvas>();
    main.Add<UIManager>();
    // Braces evaluate their contents from left to right, so the groups are made in exactly this
    // order. As arguments of an ordinary function call they could be made in any order, and the
    // layers might then stack differently.
    const UiLayers layers{Group(main, "Hud"),    Group(main, "WorldPanels"), Group(main, "Shop"),
                          Group(main, "Popups"), Group(main, "LevelUp"),     Group(main, "Tutorial"),
                          Group(main, "Wallet")};
    // The top bar has to come before the panels, because it makes the settings button that they
    // are given.
    Button& settingsButton = AddTopBar(flow, layers);
    AddPanels(flow, layers, settingsButton);
}

}  // namespace

void BuildBaseScene(Object& scene, const GameOptions& options) {
    AddManagers(scene);
    auto& flow = AddManager<GameUIManager>(scene);
    flow.buildMarketing = options.variant;
    // Must be set before `AddCameras`, which reads it to decide whether the farm camera gets the
    // screenshot component.
    flow.isTest = options.isTest;
    flow.fontEnglish = flow.fontVietnamese = &Font::Default();
    AddCameras(scene, flow);
    AddOverlay(scene, flow);
}

void AddRestOfUi(Object& scene) {
    GameUIManager* flow = scene.FindBelow<GameUIManager>();
    Object* overlay = scene.FindChild(OverlayName);
    // Stops with a clear message when the first step has not run, since both pointers are
    // dereferenced below without another check.
    if (!flow || !overlay) Fail("the rest of the UI belongs in a base scene whose first part is built");
    Template("Canvas", [flow](Object& main) { BuildMainCanvas(main, *flow); }).Create(&scene);
    // Back to front: the dialogs and the toast lie under the splash, and the loading overlay above it.
    AddOverlayLayer(*overlay, "Dialogs", 0, [flow](Object& dialogs) {
        flow->uiExit = BuildUiExit(dialogs);
        AddMessageBox(dialogs);
    });
    AddOverlayLayer(*overlay, "Toast", 1, AddToast);
    // The splash began at index 0. The dialogs inserted at 0 pushed it to 1 and the toast inserted
    // at 1 pushed it to 2, so 3 is the first place in front of it. Adding this layer before those
    // two would break that count.
    AddOverlayLayer(*overlay, "Loading", 3, AddLoadingOverlay);
}
