/*
 * Builds the layers that can lie over a screen: splash, loading overlay, toast and message box.
 * Each function makes a group under the given layer, and all but the splash put a component on it
 * and fill its fields with the widgets. The splash and the loading overlay draw the same title
 * picture, so that helper must stay common to both. Apart from the logo's opening tween, nothing
 * is set in motion here.
 */
#include "scenes/panels/Overlays.h"

#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "scenes/theme/Theme.h"
#include "services/audio/Sounds.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/UILoadGame.h"
#include "ui/shell/UIToast.h"

using namespace Theme;

namespace {

/// The splash and the loading overlay share it, so that one fades into the other unnoticed. Answers the logo.
Image& AddTitlePicture(Object& root) {
    Backdrop(root, {}, Palette::Sky);
    // Made without a size, then given the sprite's own.
    Picture(root, "Landscape", "title/backdrop", Sized({})).SetNativeSize();
    Image& logo = Picture(root, "logo", "title/logo", At({0, 150}, {700, 370}));
    Label& name = Text(logo.Owner(), "Name", Device::ProductName(), At({0, -55}, {560, 120}), Outlined.Sized(80));
    // Tints the name from gold to white along its height: a share of 0 multiplies the colour by
    // gold, 1 leaves it unchanged and 0.5 lies halfway. It captures nothing, so it can outlive
    // this function.
    name.shade = [](Vec2 share, Color color) { return color * Lerp(Palette::Gold, Color::White(), share.y); };
    return logo;
}

}  // namespace

UIAnimation& AddSplash(Object& layer) {
    Object& root = Group(layer, "splashScreen");
    Object& logo = AddTitlePicture(root).Owner();
    // The logo grows from 0.6 to full size and slightly overshoots on the way, as OutBack does.
    // The start scale must be set before the tween begins.
    logo.SetLocalScale(0.6f);
    Tweens::Scale(logo, {1, 1}, 0.6f).SetEase(Ease::OutBack);

    UIAnimation& animation = Fading(root);
    // The splash has no fade in: it is not hidden at the start and already counts as shown. The
    // caller gets the animation to fade it out later.
    animation.hideAtStart = false;
    animation.SetStatus(UIAnimStatus::IsShow);
    return animation;
}

void AddLoadingOverlay(Object& layer) {
    Object& root = Group(layer, "UILoadGame");
    auto& overlay = root.Add<UILoadGame>();
    overlay.anim = Fading(root);
    // The scene behind it changes within a few frames.
    overlay.anim->timeAnimationIn = 0;
    overlay.logo = AddTitlePicture(root);
    // Both fields take the sprite that the title picture has just loaded, so this must follow the
    // assignment of logo.
    overlay.logo_android = overlay.logo_ios = overlay.logo->sprite;

    overlay.imageTimer = ProgressBar(root, "imageTimer", At(Anchor::Bottom, {0, 36}, {720, 48}), Hue::Gold);
    // ProgressBar answers the fill, and its parent is the track. The labels go on the track so
    // that they do not depend on the fill.
    Object& track = *overlay.imageTimer->Owner().Parent();
    const TextLook look = Outlined.Sized(24);
    overlay.statusLabel = Value(track, "statusLabel", Filling(Margins::Sides(100, 4)), look);
    // The number and its sign are separate labels that meet: the right-aligned number ends 47 from
    // the edge and the sign begins at 46. The digits can change without moving the sign.
    overlay.percentLabel =
        Value(track, "percentLabel", At(Anchor::Right, {-72, 0}, {50, 40}), look.Aligned(Anchor::Right));
    Text(track, "Percent", "%", At(Anchor::Right, {-30, 0}, {32, 40}), look.Aligned(Anchor::Left));
}

// Nested holders split the work: "Place" carries the position in the gap or under the bar,
// mainTransform hangs below it, and the bubble with its own fade sits inside that.
void AddToast(Object& layer) {
    Object& root = Group(layer, "UIToast");
    auto& toast = root.Add<UIToast>();
    toast.deActive = Backdrop(root).Owner();
    // In the top bar's gap, clear of the action picker that so many refusals answer; under the bar when the message is
    // wider than the gap, as on a narrow screen. The gap runs from the level-up button to the coin counter.
    constexpr Margins Counters{.left = 395, .right = 494};
    toast.topBarGap = Group(root, "topBarGap", Filling(Counters)).Get<UiRect>();
    // The gap is not centred on the screen: (395 - 494) / 2 puts its middle 49.5 to the left.
    toast.inGapPosition = {(Counters.left - Counters.right) / 2, -46};
    toast.underBarPosition = {0, -128};
    Object& place = Group(root, "Place", At(Anchor::Top, toast.inGapPosition, {}));
    toast.place = place.Get<UiRect>();
    Object& slot = Group(place, "mainTransform", Sized({}));
    toast.mainTransform = slot.Get<UiRect>();
    // Lies 260 above the slot, which is 214 above the screen's top edge from the gap and 132 from
    // under the bar. The bubble, 72 high, is out of sight there in both cases.
    toast.contentStartPos = Group(slot, "contentStartPos", At({0, 260}, {})).Get<UiRect>();

    toast.closeButton = Picture(slot, "contents", "ui/bubble", Sized({300, 72})).Owner().Add<Button>();
    Object& content = toast.closeButton->Owner();
    toast.contentTransform = content.Get<UiRect>();
    toast.contents = content.Add<AlphaGroup>();
    // The width follows the text: the label fits its message, then the bubble fits its row. A
    // message 200 wide gives 20 + 48 + 12 + 200 + 28 = 308.
    toast.horizontalLayoutGroup = content.Add<HorizontalLayout>(12);
    toast.horizontalLayoutGroup->padding = {20, 0, 28, 0};
    content.Add<ContentSizeFitter>(ContentSizeFitter::Fit::Width);
    toast.iconImage = Icon(content, "iconImage", "ui/icons/info", Sized({48, 48}));
    toast.message = Value(content, "message", Sized({200, 48}), Regular.Sized(26));
    toast.message->Owner().Add<ContentSizeFitter>(ContentSizeFitter::Fit::Width);

    toast.iconLoading = Sprite::Named("ui/icons/loading");
    toast.iconNotification = Sprite::Named("ui/icons/info");
    toast.iconError = Sprite::Named("ui/icons/warning");
    toast.iconUnlock = Sprite::Named("ui/icons/star_gold");
    toast.iconTip = Sprite::Named("ui/icons/bulb");
    // Three kinds get a sound; the loading and tip icons have no counterpart here.
    toast.soundNotification = Sounds::ToastNotification;
    toast.soundError = Sounds::ToastError;
    toast.soundUnlock = Sounds::ToastUnlock;
}

// The backdrop is made before the window so that it lies behind it. The message's bottom margin of
// 120 clears the buttons, which reach 40 + 68 = 108.
void AddMessageBox(Object& layer) {
    Object& root = Group(layer, "PopupMes");
    auto& box = root.Add<PopupMes>();
    box.anim = Fading(root);
    box.anim->navigation = UIAnimation::NavigationType::Popup;
    Backdrop(root);
    Object& window = Picture(root, "Window", "ui/panel", Sized({720, 400})).Owner();
    PopIn(window, *box.anim);
    box.title = Ribbon(window, {}, 520);
    box.message = Value(window, "message", Filling({48, 56, 48, 120}), Regular.Wrapped());

    Object& buttons = Row(window, "Buttons", Docked(Anchor::Bottom, {0, 40}, {600, 68}), 24);
    // The handlers of both buttons carry just a name, with no owner or call, so a tap has no
    // action until one is connected.
    box.cancelButton = TextButton(buttons, {"cancelButton"}, "Cancel", Sized({220, 68}), Hue::Grey);
    // The caption is kept apart from its button so that its text can be changed. TextButton must
    // already have made the label below it.
    box.cancelButtonContent = box.cancelButton->Owner().FindBelow<Label>();
    box.confirmButton = TextButton(buttons, {"confirmButton"}, "Ok", Sized({220, 68}));
    box.confirmButtonContent = box.confirmButton->Owner().FindBelow<Label>();
}
