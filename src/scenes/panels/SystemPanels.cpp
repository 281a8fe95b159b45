/*
 * Builds the settings popup and the exit popup, and connects the settings to services that live
 * elsewhere in the scene. Each setting is a card in a column with its control on the right; the
 * sound, music and quality controls are handed to their managers, while the vibration switch
 * carries its own component. The version label doubles as the button given to DebugMode, whose
 * panel is built inside the same window. Signals of DebugMode are routed to toasts and to sharing
 * here, which leaves the component itself free of those calls.
 */
#include "scenes/panels/SystemPanels.h"

#include "scenes/theme/Theme.h"
#include "services/ads/ExitGame.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "services/debug/DebugMode.h"
#include "ui/panels/UiExit.h"
#include "ui/panels/UiSetting.h"
#include "ui/shell/ButtonController.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/QualityManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UISlider.h"
#include "ui/shell/UIToast.h"
#include "ui/shell/UIToggle.h"

using namespace Theme;

namespace {

constexpr Vec2 SwitchSize{104, 56};

// Returns the UILocalizedText that is added beside the label, not the label itself, so callers can
// store it as a status to be changed by key.
UILocalizedText& Localized(Object& parent, std::string name, std::string key, const Spot& spot, const TextLook& look) {
    return Value(parent, std::move(name), spot, look).Owner().Add<UILocalizedText>(std::move(key));
}

/// Leaves its right part to the control.
Object& AddSettingRow(Object& column, const std::string& name, std::string_view icon) {
    Object& row = Card(column, name, Sized({604, 76})).Owner();
    Icon(row, "Icon", icon, Docked(Anchor::Left, {14, 0}, {56, 56}));
    // The row's name is also part of the text key: "Sound" looks up "base_Sound". Renaming a row
    // therefore needs a matching entry in the translations.
    Localized(row, "Caption", "base_" + name, Docked(Anchor::Left, {84, 0}, {180, 44}),
              Regular.Sized(27).Aligned(Anchor::Left));
    return row;
}

// The "off" picture is the root and stays in place; the "on" picture covers it as the checkmark,
// so showing or hiding that one object is enough to change the look.
Toggle& AddSwitch(Object& parent, std::string name, const Spot& spot, bool isOn) {
    Object& root = Picture(parent, std::move(name), "ui/switch_off", spot).Owner();
    root.Add<ButtonController>().soundButton = Sounds::Tap;
    Toggle& toggle = root.Add<Toggle>(isOn);
    toggle.checkmark = Picture(root, "checkmark", "ui/switch_on", Filling()).Owner();
    return toggle;
}

/// `name` is its key in the save.
template <class Stored = UIToggle>
Toggle& AddStoredSwitch(Object& row, std::string name) {
    Toggle& toggle = AddSwitch(row, std::move(name), Docked(Anchor::Right, {-16, 0}, SwitchSize), true);
    // Stored must have a `status` field that accepts a localized text. The text ends 134 from the
    // right edge, 14 clear of the switch, which takes up 16 to 120.
    toggle.Owner().Add<Stored>().status = Localized(row, "status", {}, Docked(Anchor::Right, {-134, 0}, {190, 40}),
                                                    Regular.Tinted(Palette::Soil).Aligned(Anchor::Right));
    return toggle;
}

void AddQuality(Object& row, QualityManager& manager) {
    manager.qualityStatus = Localized(row, "qualityStatus", {}, Docked(Anchor::Right, {-212, 0}, {128, 40}),
                                      Regular.Tinted(Palette::Soil).Aligned(Anchor::Right));
    // Unseen, and higher than the track, to catch a finger.
    Object& root = Group(row, "graphicSlider", Docked(Anchor::Right, {-6, 0}, {204, 64}))
                       .Add<Image>(Sprite{}, Color::Clear())
                       .Owner();
    Object& track = Picture(root, "Track", "ui/bar_back", At({}, {184, 28})).Owner();
    // The knob's path is narrower than the touch area, 204 - 2 * 28 = 148, so a knob 50 wide stays
    // inside it at both ends.
    Object& course = Group(root, "Course", Filling(Margins::Sides(28, 0)));

    Slider& slider = root.Add<Slider>();
    slider.fill =
        Picture(Group(track, "Inside", Filling(Margins::All(4))), "fill", "ui/bar_fill_green", Filling()).Rect();
    slider.handle = Picture(course, "handle", "ui/slider_knob", Sized({50, 50})).Rect();
    slider.SetWholeNumbers(true);
    // The ends come from the Quality enum, and whole numbers keep the value on integers that can
    // be cast back to it. A level added above Ultra stays out of reach until this range is
    // changed.
    slider.SetRange(static_cast<float>(Quality::Low), static_cast<float>(Quality::Ultra));
    manager.graphicSlider = root.Add<UISlider>();
    manager.graphicSlider->slider = slider;
    // The slider neither loads nor saves by itself; its value is left to the QualityManager that
    // holds it.
    manager.graphicSlider->autoSaveLoad = false;
}

void AddLanguage(Object& row) {
    RoundButton(row, {"PreviousLanguage", &row, [] { LocalizedManager::NextLanguage(-1); }}, "ui/icons/arrow_left",
                Docked(Anchor::Right, {-262, 0}, {60, 60}));
    // The label is held by LocalizedManager as a whole, not by this popup, so building the
    // settings a second time would replace it.
    LocalizedManager::currentName =
        Value(row, "currentName", Docked(Anchor::Right, {-80, 0}, {178, 44}), Regular.Sized(26));
    RoundButton(row, {"NextLanguage", &row, [] { LocalizedManager::NextLanguage(1); }}, "ui/icons/arrow_right",
                Docked(Anchor::Right, {-16, 0}, {60, 60}));
}

/// The version line, which is also the hidden button.
Button& AddVersion(Object& window, UIManager& root) {
    Label& version =
        Value(window, "buttonDebugModeButton", Docked(Anchor::BottomRight, {-36, 24}, {270, 56}), Note.Sized(18));
    // The Button below has no picture of its own, so the label has to catch the pointer for
    // presses to arrive.
    version.SetBlocksPointer(true);
    root.versionBuildTexts.emplace_back(version);
    return version.Owner().Add<Button>();
}

void AddLogPanel(DebugMode& debug, Object& window) {
    debug.logPanel = Picture(window, "logPanel", "ui/card", Filling({30, 56, 30, 28})).Owner();
    debug.logPanel->SetActive(false);
    Object& lines = ScrollList(*debug.logPanel, "Lines", Filling(Margins::All(14)), Axis::Vertical).Content().Owner();
    // Width is fixed and height starts at 0. Wrapping breaks long lines at 590, and the fitter
    // then grows the label with its text, which gives the list something to scroll.
    debug.textLog = Value(lines, "textLog", Sized({590, 0}), Regular.Sized(18).Aligned(Anchor::TopLeft).Wrapped());
    debug.textLog->Owner().Add<ContentSizeFitter>(ContentSizeFitter::Fit::Height);
}

DebugMode& AddDebugMode(Object& window) {
    Object& root = Group(window, "DebugMode");
    auto& debug = root.Add<DebugMode>();
    // Centred 148 to the right of the window's edge with a width of 280, so it stands beside the
    // window, from 8 to 288 past that edge.
    Object& side = Picture(root, "debugGroup", "ui/panel", At(Anchor::Right, {148, 0}, {280, 360})).Owner();
    const auto addSwitchRow = [&side](std::string name, std::string caption, float y) -> Toggle& {
        Text(side, "Caption", std::move(caption), At({-56, y}, {104, 40}), Regular.Aligned(Anchor::Left));
        return AddSwitch(side, std::move(name), At({58, y}, SwitchSize), false);
    };
    debug.debugModeToggle = addSwitchRow("debugModeToggle", "Debug", 112);
    debug.showLogPanelToggle = addSwitchRow("showLogPanelToggle", "Log", 42);
    debug.textWinLose = Value(side, "textWinLose", At({0, -26}, {220, 40}));
    // The handler carries just a name; no action is connected to the button here.
    debug.sendDebugButton =
        TextButton(side, {"sendDebugButton"}, "Send", At({0, -104}, {200, 68}), Hue::Blue, "ui/icons/share");
    // The log panel is a child of the root and not of this group, so hiding the group does not
    // hide it. That is why the signal for debug mode going off also turns the log switch off.
    debug.debugGroup = {side};
    AddLogPanel(debug, root);

    debug.debugModeIsOnEvent.Connect(&debug, DebugMode::UpdateWinLose);
    debug.debugModeIsOffEvent.Connect(&debug, [&debug] { debug.showLogPanelToggle->SetOn(false); });
    debug.unlocked.Connect(&debug, [](std::string_view text) { UIToast::ShowLoading(text, UIToast::NoticeSeconds); });
    debug.noticeRaised.Connect(&debug, UIToast::ShowNotice);
    debug.logSent.Connect(&debug,
                          [](std::string_view log) { UIManager::Share({}, "LogData", log, {}, "image/png", {}); });
    return debug;
}

}  // namespace

UiSetting& BuildUiSetting(Object& layer, Object& scene) {
    auto& panel = AddPanel<UiSetting>(layer);
    Object& window = Popup(panel, "Settings", {680, 576}, On<&UiSetting::Hide>(panel)).window;
    // Five rows of 76 with four gaps of 8 need 412 of the 416 that the insets leave (576 - 60 -
    // 100). A sixth row needs a taller window.
    Object& rows = Column(window, "Rows", Filling({36, 60, 36, 100}), 8, Anchor::Top);

    scene.FindBelow<SoundManager>()->soundToggle =
        AddStoredSwitch(AddSettingRow(rows, "Sound", "ui/icons/sound"), "soundToggle");
    // The music switch only fades the track. The plain switch, which starts it afresh, stays unset.
    scene.FindBelow<MusicManager>()->musicToggle =
        AddStoredSwitch(AddSettingRow(rows, "Music", "ui/icons/music"), "musicToggle");
    AddStoredSwitch<UIVibrate>(AddSettingRow(rows, "Vibration", "ui/icons/vibrate"), "vibrateToggle");
    AddQuality(AddSettingRow(rows, "Quality", "ui/icons/quality"), *scene.FindBelow<QualityManager>());
    AddLanguage(AddSettingRow(rows, "Language", "ui/icons/language"));

    // The way out for a player who has no back key to call the exit popup with.
    TextButton(window, On<&ExitGame::ExitGameHandle>(panel.Owner().Add<ExitGame>()), "Exit Game",
               Docked(Anchor::BottomLeft, {36, 22}, {290, 60}), Hue::Red, "ui/icons/exit");
    UIManager& root = *scene.FindBelow<UIManager>();
    // Built before the debug panel, which takes this label as its button.
    Button& hiddenButton = AddVersion(window, root);
    AddDebugMode(window).buttonDebugModeButton = hiddenButton;
    // Hangs on the layer and not on the popup, so closing the settings does not hide it. UIManager
    // keeps the reference.
    root.takeScreenshot = RoundButton(layer, {"takeScreenshot", &root, UIManager::TakeScreenshotAndShare},
                                      "ui/icons/camera", At(Anchor::TopRight, {-48, -124}, {66, 66}));
    return panel;
}

UiExit& BuildUiExit(Object& layer) {
    auto& panel = AddPanel<UiExit>(layer);
    const PopupParts popup = Popup(panel, "Exit Game", {580, 400}, On<&UiExit::Hide>(panel));
    Object& window = popup.window;
    Icon(window, "Door", "ui/icons/exit", At({0, 76}, {116, 116}));
    Text(window, "Question", "Do you want to leave the game?", At({0, -20}, {500, 60}), Regular.Sized(28));
    TextButton(window, On<&UiExit::Btn_Yes_Click>(panel), "Yes", At(Anchor::Bottom, {-120, 82}, {210, 74}), Hue::Red);
    // Ends in the same Hide as the handler given to Popup, so answering "No" and closing the popup
    // have one effect.
    TextButton(window, {"Btn_No_Click", &panel, [&panel] { panel.Hide(); }}, "No",
               At(Anchor::Bottom, {120, 82}, {210, 74}));

    // Large enough to cover the question and both answers: the buttons begin 82 - 37 = 45 above
    // the window's bottom edge, the card 30 above it.
    panel.objThank = Card(window, "objThank", Filling({30, 54, 30, 30})).Owner();
    Icon(*panel.objThank, "Heart", "ui/icons/heart", At({0, 44}, {130, 130}));
    Text(*panel.objThank, "Thanks", "Thank you for playing!", At({0, -64}, {480, 60}), Regular.Sized(30));
    return panel;
}
