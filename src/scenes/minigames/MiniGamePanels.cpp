/*
 * Builds the screen pieces of a mini-game: canvas, counters, level bar, result panels, win effects
 * and music. Each function adds its objects under the given parent and hands back references to
 * the parts that a host changes later, such as labels, the slider or a panel's root. The win and
 * loss panels share one frame, AddResultWindow, which puts a backdrop and a window under a root
 * that is switched off. Nothing here shows a panel or starts the music; that is left to the
 * caller.
 */
#include "scenes/minigames/MiniGamePanels.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/CaptivePicture.h"
#include "minigames/ResultWindow.h"
#include "scenes/minigames/Props.h"
#include "scenes/theme/Effects.h"
#include "ui/shell/UITextNumber.h"

using namespace Theme;

namespace {

constexpr Vec2 ButtonSize{300, 84};
constexpr float MusicVolume = 0.6f;

/// Answers the window; the panel's root is its parent.
Object& AddResultWindow(Object& canvas, std::string name, std::string title, Vec2 size) {
    // The root holds both the dimming backdrop and the window, so switching this one object shows
    // or hides them together. The backdrop is added before the window, which therefore draws on
    // top of it.
    Object& root = Group(canvas, std::move(name));
    root.SetActive(false);
    Backdrop(root);
    Object& window = Picture(root, "Window", "ui/panel", At({0, -36}, size)).Owner();
    window.Add<ResultWindow>();
    Ribbon(window, std::move(title));
    return window;
}

// Answers the number inside the card, not the card, because the amount is what changes from win to
// win. The caller's name goes to that label.
Label& AddReward(Object& window, std::string name, std::string_view icon, float x) {
    Object& card = Card(window, "Reward", At(Anchor::Bottom, {x, 180}, {220, 92})).Owner();
    return PriceTag(card, std::move(name), icon, Filling(Margins::All(14)), Regular.Sized(42)).value;
}

// `end` is an anchor on the bar, so the star sits centred on that end, and the number lies inside
// the star and moves with it.
Label& AddLevelNumber(Object& bar, std::string name, Vec2 end, std::string_view star) {
    Object& badge = Icon(bar, "Star", star, At(end, {0, 2}, {78, 78})).Owner();
    return Value(badge, std::move(name), Filling({12, 8, 12, 0}), Outlined);
}

}  // namespace

Canvas& AddMiniGameCanvas(Object& parent) {
    // Above the highlights that levels draw on the canvas layer, and below the base scene's loading screen.
    constexpr int Order = -10;
    return parent.AddChild("canvas").Add<Canvas>(Canvas::Space::Screen, Order);
}

MiniGameCounters AddCounters(Object& canvas, std::string coinName, std::string diamondName) {
    const auto add = [&canvas](std::string name, std::string_view icon, float x, float width) -> Label& {
        Label& value =
            PillCounter(canvas, std::move(name), icon, Docked(Anchor::TopRight, {x, -22}, {width, 46})).value;
        value.Owner().Add<UITextNumber>();
        return value;
    };
    // Braces evaluate from left to right, so the coin counter is always created before the diamond
    // counter.
    return {add(std::move(coinName), "ui/icons/coin", -216, 184),
            add(std::move(diamondName), "ui/icons/diamond", -22, 160)};
}

LevelBar AddLevelBar(Object& canvas, std::string name) {
    Object& root = Group(canvas, std::move(name), Docked(Anchor::TopLeft, {56, -28}, {360, 34}));
    Image& fill = ProgressBar(root, "Fill", Filling(Margins::Sides(18, 0)), Hue::Gold);
    Slider& slider = Group(root, "slider").Add<Slider>();
    slider.isReadOnly = true;
    // The slider only carries the value, and the gold image shows it. Code that moves the bar sets
    // the slider, and the value reaches fillAmount unscaled, so it has to be a share from 0 to 1.
    slider.changed.Connect(&fill, [&fill](float value) { fill.fillAmount = value; });
    return {root, AddLevelNumber(root, "txtLevelCurrent", Anchor::Left, "ui/icons/star"),
            AddLevelNumber(root, "txtLevelNext", Anchor::Right, "ui/icons/star_gold"), slider};
}

WinPanel AddWinPanel(Object& canvas, std::string name, std::string_view caption, const Handler& onPress) {
    Object& window = AddResultWindow(canvas, std::move(name), "You win!", {580, 500});
    const Vec2 prize{0, -160};
    Rays(window, At(Anchor::Top, prize, {320, 320}), Color::Hex(0xffb02e));
    // Mirrors one star around the trophy: side -1 puts it at x -150, turned by 16 degrees, and
    // side 1 at x 150, turned by -16. Both end up at y -174, a little below the trophy's centre.
    for (const float side : {-1.f, 1.f}) {
        Icon(window, "Star", "ui/icons/star_gold", At(Anchor::Top, prize + Vec2{side * 150, -14}, {96, 96}))
            .Owner()
            .SetLocalRotation(side * -16);
    }
    // Added after the rays and the stars, so that the trophy draws over them.
    Icon(window, "Trophy", "minigame/trophy", At(Anchor::Top, prize, {190, 190}));

    // The animator has an object of its own, as the button scales itself under a press.
    Object& stand = Group(window, "animBtnNext", At(Anchor::Bottom, {0, 76}, ButtonSize));
    // The caption is a label of its own laid over the button, which gives it a name and lets the
    // panel hand it out for later changes.
    Label& label = Value(TextButton(stand, onPress, "", Filling()).Owner(), "txtHome", Filling({12, 3, 12, 11}),
                         Title.Edged(Palette::DeepGreen));
    label.SetText(caption);
    // The window's parent is the root made by AddResultWindow, the object to switch on. The two
    // reward cards are 220 wide and centred at -120 and 120, which leaves a gap of 20 between
    // them.
    return {*window.Parent(), AddReward(window, "txtCoinWin", "ui/icons/coin", -120),
            AddReward(window, "txtDiamondWin", "ui/icons/diamond", 120), label,
            stand.Add<Animator>("animators/button_click")};
}

Object& AddLossPanel(Object& canvas, std::string name, const Handler& onReplay) {
    Object& window = AddResultWindow(canvas, std::move(name), "Oh no!", {580, 480});
    // The sheep is the picture at the start. Its name is built with CaptivePicture's own prefix,
    // so that it stays in step with the sprites which that component names.
    Image& picture = Icon(window, "Picture", std::string(CaptivePicture::SpritePrefix) + "sheep",
                          At(Anchor::Top, {0, -166}, {340, 226}));
    picture.Owner().Add<CaptivePicture>().picture = picture;
    Text(window, "Advice", "The animals still need your help!", At(Anchor::Bottom, {0, 160}, {500, 48}),
         Regular.Sized(26));
    TextButton(window, onReplay, "Replay", At(Anchor::Bottom, {0, 76}, ButtonSize), Hue::Green, "ui/icons/replay");
    return *window.Parent();
}

std::vector<Handle<Object>> AddWinEffects(Object& parent) {
    // Both effects start from a theme preset and override just what a full view needs, such as a
    // spawn box 14 units wide. A change to the preset still reaches the values not set here.
    ParticleSettings confetti = Effects::Confetti();
    confetti.burst = 160;
    confetti.spawnBox = {14, 1};
    confetti.speed = {9, 22};
    confetti.spread = 70;
    confetti.lifetime = {1.6f, 2};

    ParticleSettings stars = Effects::Sparkles();
    stars.looping = true;
    stars.duration = 0.3f;
    stars.spawnBox = {14, 6};
    stars.size = {0.35f, 0.8f};
    return {AddEffect(parent, "confetti", {0, -4}, std::move(confetti)).Owner(),
            AddEffect(parent, "stars", {0, 1}, std::move(stars)).Owner()};
}

AudioSource& AddMusic(Object& parent, std::string name, const std::string& track) {
    AudioSource& music = parent.AddChild(std::move(name)).Add<AudioSource>();
    music.clip = Audio::LoadClip(track);
    music.SetLooping(true);
    music.SetVolume(MusicVolume);
    return music;
}
