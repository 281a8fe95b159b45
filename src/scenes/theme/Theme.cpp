/*
 * Builds the interface out of small functions that rest on one another. `Group` adds a child and
 * lets a `Spot` place its rectangle at once; `Picture` puts an image on a group, and icons,
 * buttons, tabs and popups are put together from those. A `Handler` gives a button both its object
 * name and its action, and `Clickable` connects the action. Some builders read the height of what
 * they have just placed to size its contents, so a spot has to give a real size before any
 * children are added.
 */
#include "scenes/theme/Theme.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "ui/shell/ButtonController.h"
#include "ui/shell/ButtonTab.h"
#include "ui/shell/DoubleTapGuard.h"
#include "ui/shell/LanguagesText.h"
#include "ui/shell/PointingHand.h"

namespace Theme {

namespace {

// What a `Hue` stands for: the sprite of a button, the sprite of a progress bar's fill, and the
// outline of white text on top of them.
struct HueLook {
    const char* button;
    const char* bar;
    Color edge;
};

/// In the order of `Hue`.
constexpr HueLook HueLooks[] = {
    {"ui/button_green", "ui/bar_fill_green", Palette::DeepGreen},
    {"ui/button_gold", "ui/bar_fill_gold", Color::Hex(0x7a4410)},
    {"ui/button_blue", "ui/bar_fill_blue", Palette::DeepBlue},
    {"ui/button_red", "ui/bar_fill_red", Color::Hex(0x741c14)},
    {"ui/button_grey", "ui/bar_fill", Color::Hex(0x55504a)},
};

/// Leaves out the lip below a button's face.
constexpr Margins ButtonFace{12, 3, 12, 11};
constexpr float RibbonHeight = 76;
/// A popup sits a little low, which leaves room for its ribbon and for the wallet.
constexpr Vec2 PopupCentre{0, -32};

// The number of the hue is the index, without a range check. A new `Hue` needs its row at the same
// place in the table.
const HueLook& LookOf(Hue hue) { return HueLooks[static_cast<int>(hue)]; }

TextLook CaptionLook(Hue hue) { return Outlined.Edged(LookOf(hue).edge); }

// `Language` is the component that goes beside the label: `LanguagesText` for fixed texts,
// `LanguagesFontNumber` for values. Its flag is set for each look that is not centred, such as
// `Regular.Aligned(Anchor::Right)`.
template <class Language>
Label& AddLabel(Object& parent, std::string name, std::string text, const Spot& spot, const TextLook& look) {
    Object& object = Group(parent, std::move(name), spot);
    Label& label = object.Add<Label>(std::move(text), look.style, look.color);
    object.Add<Language>().isNotChangAlignment = look.style.alignment != Anchor::Centre;
    return label;
}

// A handler without a `call` still gives a working button with nothing connected, which `Tab` uses
// to connect its own click.
Button& Clickable(Object& object, const Handler& handler) {
    Button& button = object.Add<Button>();
    if (handler.call) button.clicked.Connect(handler.owner, handler.call);
    return button;
}

// Needs an object whose spot has been applied, which `Group` has done by the time it returns.
float HeightOf(const Object& object) { return object.Get<UiRect>().Size().y; }

}  // namespace

Spot At(Vec2 position, Vec2 size) { return At(Anchor::Centre, position, size); }

Spot At(Vec2 anchor, Vec2 position, Vec2 size) {
    // Captures by value, so a spot may be kept and applied after the call that made it has ended.
    return [=](UiRect& rect) { rect.Place(anchor, position, size); };
}

// Shifts the centre by half the size, away from the anchored edge. Docked to the left with a size
// of 40 x 40, the centre lies (0.5 - 0) x 40 = 20 right of the parent's left edge, so that the two
// left edges meet.
Spot Docked(Vec2 anchor, Vec2 position, Vec2 size) {
    // The pivot stays in the centre, so that a squash or a punch is even.
    return At(anchor, position + (Anchor::Centre - anchor) * size, size);
}

Spot Filling(Margins margins) {
    return [=](UiRect& rect) { rect.Stretch(margins); };
}

// Outside a layout this centres the child in its parent, as the icon in `CornerClose` relies on.
Spot Sized(Vec2 size) { return At({}, size); }

Object& Group(Object& parent, std::string name, const Spot& spot) {
    Object& object = parent.AddChild(std::move(name));
    spot(UiRect::Of(object));
    return object;
}

Object& Row(Object& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
    return Group(parent, std::move(name), spot).Add<HorizontalLayout>(gap, alignment).Owner();
}

Object& Column(Object& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
    return Group(parent, std::move(name), spot).Add<VerticalLayout>(gap, alignment).Owner();
}

// Makes two grids of the same size and place, one of hollows and one for the items, and answers
// the second. An item covers the hollow at its own index, so both must keep the same cell, gap and
// alignment.
Object& SlotGrid(Object& parent, std::string name, Vec2i places, Vec2 cell, Vec2 gap) {
    constexpr Color HollowTint = Palette::Ink.WithAlpha(0.13f);
    const auto addGrid = [&](std::string gridName) -> Object& {
        // There is one gap fewer than there are cells. Four columns of 100 with a gap of 10 take 4
        // x 110 - 10 = 430.
        Object& grid = Group(parent, std::move(gridName), Sized(Vec2(places) * (cell + gap) - gap));
        grid.Add<GridLayout>(cell, gap, places.x).alignment = Anchor::TopLeft;
        return grid;
    };
    Object& hollows = addGrid("Hollows");
    // The grid sizes each "Place", so the card sits inside it as a child, where its inset of 4 is
    // kept.
    for (int place = 0; place < places.x * places.y; ++place)
        Card(Group(hollows, "Place"), "Hollow", Filling(Margins::All(4))).color = HollowTint;
    // Added after the hollows, so that the items are drawn over them.
    return addGrid(std::move(name));
}

ScrollView& ScrollList(Object& parent, std::string name, const Spot& spot, Axis axis, float gap) {
    ScrollView& view = Group(parent, std::move(name), spot).Add<ScrollView>(axis);
    // The layout goes on the content and not on the view, since it is the content that holds the
    // rows and moves.
    if (axis == Axis::Horizontal) {
        view.Content().Owner().Add<HorizontalLayout>(gap, Anchor::Left);
    } else {
        view.Content().Owner().Add<VerticalLayout>(gap, Anchor::Top);
    }
    return view;
}

ScrollView& ScrollGrid(Object& parent, std::string name, const Spot& spot, Vec2 cell, float gap) {
    ScrollView& view = Group(parent, std::move(name), spot).Add<ScrollView>(Axis::Vertical);
    view.Content().Owner().Add<GridLayout>(cell, Vec2{gap});
    return view;
}

Image& Picture(Object& parent, std::string name, std::string_view sprite, const Spot& spot) {
    // An empty path gives an empty sprite and skips the lookup by name.
    return Group(parent, std::move(name), spot).Add<Image>(sprite.empty() ? Sprite{} : Sprite::Named(sprite));
}

Image& Card(Object& parent, std::string name, const Spot& spot) {
    return Picture(parent, std::move(name), "ui/card", spot);
}

Image& Icon(Object& parent, std::string name, std::string_view sprite, const Spot& spot) {
    Image& icon = Picture(parent, std::move(name), sprite, spot);
    icon.keepsAspect = true;
    icon.SetBlocksPointer(false);
    return icon;
}

Image& Badge(Object& parent, std::string name) {
    // The centre lies 10 inside the corner and the dot is 32 wide, so it sticks out 6 past both
    // edges.
    Image& badge = Icon(parent, std::move(name), "ui/badge", At(Anchor::TopRight, {-10, -10}, {32, 32}));
    // Without this, a parent that is a row or a grid would give the dot a cell of its own.
    badge.Rect().ignoresLayout = true;
    return badge;
}

void Rays(Object& parent, const Spot& spot, Color tint) {
    Image& rays = Icon(parent, "Rays", "ui/rays", spot);
    rays.color = tint;
    rays.Owner().Add<Animator>("animators/turning_rays");
}

Label& Text(Object& parent, std::string name, std::string english, const Spot& spot, const TextLook& look) {
    return AddLabel<LanguagesText>(parent, std::move(name), std::move(english), spot, look);
}

Label& Value(Object& parent, std::string name, const Spot& spot, const TextLook& look) {
    return AddLabel<LanguagesFontNumber>(parent, std::move(name), {}, spot, look);
}

Amount PriceTag(Object& parent, std::string name, std::string_view icon, const Spot& spot, const TextLook& look) {
    Object& root = Row(parent, "PriceTag", spot, 6);
    // The height of the spot decides the size of the icon, so the spot must have one: a height of
    // 40 gives an icon of 40 x 40.
    const Vec2 square{HeightOf(root)};
    // The members in braces are evaluated from left to right, which puts the icon before the
    // number in the row.
    const Amount tag{root, Icon(root, "Icon", icon, Sized(square)), Value(root, std::move(name), Sized(square), look)};
    // The label starts as a square and is then as wide as its text. The row can so centre the icon
    // and the number together, and a long price is not squeezed.
    tag.value.Owner().Add<ContentSizeFitter>(ContentSizeFitter::Fit::Width);
    return tag;
}

Amount PillCounter(Object& parent, std::string name, std::string_view icon, const Spot& spot) {
    Image& pill = Picture(parent, "Pill", "ui/pill", spot);
    pill.SetBlocksPointer(false);
    Object& root = pill.Owner();
    // The icon is higher than the pill and hangs over its end. For a height of 50 it is 68 wide
    // and centred at 12, so it ends at 46, and the number's rectangle starts at 68 / 2 + 14 = 48.
    const float side = HeightOf(root) * 1.36f;
    return {root, Icon(root, "Icon", icon, At(Anchor::Left, {12, 0}, {side, side})),
            Value(root, std::move(name), Filling({side / 2 + 14, 0, 18, 0}), Regular.Sized(28).Aligned(Anchor::Right))};
}

Image& ProgressBar(Object& parent, std::string name, const Spot& spot, Hue hue) {
    Object& track = Picture(parent, "Track", "ui/bar_back", spot).Owner();
    Image& fill = Picture(track, std::move(name), LookOf(hue).bar, Filling(Margins::All(4)));
    fill.fill = Image::Fill::Rightwards;
    // Empty until the game sets an amount.
    fill.fillAmount = 0;
    return fill;
}

Button& Pressable(Object& object, const Handler& handler) {
    // `Tab` gets this controller back from the button's object, so each button made here must have
    // one.
    object.Add<ButtonController>().vtScale = {0.92f, 0.9f};
    return Clickable(object, handler);
}

Button& PictureButton(Object& parent, const Handler& handler, std::string_view sprite, const Spot& spot) {
    return Pressable(Picture(parent, handler.name, sprite, spot).Owner(), handler);
}

Button& TextButton(Object& parent, const Handler& handler, std::string caption, const Spot& spot, Hue hue,
                   std::string_view icon) {
    Button& button = PictureButton(parent, handler, LookOf(hue).button, spot);
    Object& face = Group(button.Owner(), "Face", Filling(ButtonFace));
    // Without an icon this is 0, which leaves the caption the whole face. On a button 60 high the
    // face is 60 - 3 - 11 = 46, so the icon is 40 and the caption starts 40 from the left.
    const float side = icon.empty() ? 0 : HeightOf(face) - 6;
    // An icon without a caption goes to the middle. This must come before the next line, which
    // moves the caption away.
    if (!icon.empty())
        Icon(face, "Icon", icon, Docked(caption.empty() ? Anchor::Centre : Anchor::Left, {}, {side, side}));
    if (!caption.empty()) Text(face, "Caption", std::move(caption), Filling({.left = side}), CaptionLook(hue));
    return button;
}

Button& RoundButton(Object& parent, const Handler& handler, std::string_view icon, const Spot& spot) {
    Button& button = PictureButton(parent, handler, "ui/button_round", spot);
    if (!icon.empty()) Icon(button.Owner(), "Icon", icon, Filling(Margins::All(HeightOf(button.Owner()) * 0.17f)));
    return button;
}

PricedButton PriceButton(Object& parent, const Handler& handler, std::string priceName, std::string_view icon,
                         const Spot& spot, Hue hue) {
    Button& button = DoubleTapGuard::Protect(PictureButton(parent, handler, LookOf(hue).button, spot));
    return {button,
            PriceTag(button.Owner(), std::move(priceName), icon, Filling({12, 9, 12, 17}), CaptionLook(hue)).value};
}

Object& TabStrip(Object& window) {
    Object& strip = Row(window, "Tabs", Filling(), 6, Anchor::BottomLeft);
    // Replaces the `Filling` of the line above, which only served to create the row. Both anchors
    // lie on the window's top edge, so the negative margins reach 66 above it and 6 below. That
    // makes 72, the default height of a tab.
    strip.Get<UiRect>().Stretch({36, -66, 36, -6}, Anchor::TopLeft, Anchor::TopRight);
    return strip;
}

// Both rows hang below one group, so that the whole set can be switched on or off at once. Each
// takes one half of the top edge and fills from its outer end.
TabRows FlankingTabs(Object& window, std::string name) {
    Object& set = Group(window, std::move(name));
    Object& left = Row(set, "Left", Filling(), 6, Anchor::BottomLeft);
    left.Get<UiRect>().Stretch({36, -66, 0, -6}, Anchor::TopLeft, Anchor::Top);
    // Clear of the close button in the corner.
    Object& right = Row(set, "Right", Filling(), 6, Anchor::BottomRight);
    // The close button of `Popup` is centred 20 from the corner and is 68 wide, so it reaches 54
    // inwards; 96 leaves 42 between it and the tabs.
    right.Get<UiRect>().Stretch({0, -66, 96, -6}, Anchor::Top, Anchor::TopRight);
    return {set, left, right};
}

ButtonTab& Tab(Object& strip, std::string_view name, std::string_view icon, Vec2 size) {
    // The handler has a name and no action, since the click goes to the tab component, which does
    // not exist yet.
    Button& button = PictureButton(strip, {std::string(name)}, "ui/tab", Sized(size));
    Object& root = button.Owner();
    ButtonTab& tab = root.Add<ButtonTab>();
    tab.select = Picture(root, "select", "ui/tab_selected", Filling()).Owner();
    root.Get<ButtonController>().childScale = Icon(root, "Icon", icon, Filling({10, 14, 10, 6})).Owner();
    tab.noti = Badge(root, "noti").Owner();
    // Comes after `select` and `noti` are set, and leaves the tab unlit at the start.
    tab.Selecet(false);
    button.clicked.Connect(&tab, &ButtonTab::OnClick);
    return tab;
}

PointingHand& Hand(Object& parent, std::string name, Vec2 position) {
    // The root is little more than a point: the place that the fingertip touches. The ripple is
    // centred on it.
    Object& root = Group(parent, std::move(name), At(position, {2, 2}));
    root.Get<UiRect>().ignoresLayout = true;
    Image& ripple = Icon(root, "ripple", "ui/ring", Sized({96, 96}));
    Image& image = Icon(root, "image", "ui/icons/hand", Sized({}));
    const Box frame = image.sprite.Frame();
    // Puts the pivot at the sprite's own origin, as a fraction of its frame. A frame from (-30,
    // -80) to (70, 20) is 100 x 100 and gives the pivot (0.3, 0.8), so that this point of the
    // picture lies on the root however the hand is turned.
    image.Rect().SetSize(frame.Size()).SetPivot(-frame.min / frame.Size());

    PointingHand& hand = root.Add<PointingHand>();
    hand.image = image;
    hand.ripple = ripple;
    hand.raised = image.sprite;
    hand.pressed = Sprite::Named("ui/icons/hand_press");
    return hand;
}

UIAnimation& Fading(Object& root) { return root.Add<UIAnimation>(); }

UIAnimation& SlideFrom(UIAnimation& animation, UIAnimation::MovePosition edge) {
    animation.animationIn = UIAnimation::Type::SlideIn;
    animation.animationOut = UIAnimation::Type::SlideOut;
    animation.startPos = animation.endPos = edge;
    return animation;
}

Button& Backdrop(Object& root, const Handler& onTap, Color color) {
    return Clickable(Group(root, "Backdrop").Add<Image>(Sprite{}, color).Owner(), onTap);
}

Label& Ribbon(Object& window, std::string title, float width) {
    Object& ribbon = Picture(window, "Ribbon", "ui/ribbon", At(Anchor::Top, {0, -8}, {width, RibbonHeight})).Owner();
    return Text(ribbon, "Title", std::move(title), Filling({48, 2, 48, 16}), Title.Edged(LookOf(Hue::Red).edge));
}

Button& CornerClose(Object& bubble, const Handler& onClose) {
    // The picture is smaller than what a finger needs.
    Image& reach =
        Group(bubble, onClose.name, At(Anchor::TopRight, {2, 2}, {56, 56})).Add<Image>(Sprite{}, Color::Clear());
    Icon(reach.Owner(), "Icon", "ui/close", Sized({46, 46}));
    return Pressable(reach.Owner(), onClose);
}

// Both references are kept by the connection, so the object and the animation must exist for as
// long as the animation can start.
void PopIn(Object& object, UIAnimation& animation) {
    animation.OnStart().Connect(&object, [&object, &animation] {
        // A panel shown again during its spring would otherwise have two tweens setting the same
        // scale.
        Tweens::Kill(object);
        object.SetLocalScale(0.8f);
        Tweens::Scale(object, {1, 1}, animation.timeAnimationIn).SetEase(Ease::OutBack).SetUnscaled();
    });
}

// `panel.uIAnimation` must be set before, as `AddPanel` does, because `PopIn` uses it at once.
PopupParts Popup(Panel& panel, std::string title, Vec2 size, const Handler& onClose) {
    // The second tap of a double tap on a building must not close what the first has opened.
    const auto closeOnceShown = [&panel, close = onClose.call] {
        // While the popup is still appearing its status is not yet `IsShow`, and a tap outside
        // does nothing. The close button calls `onClose` directly, without this condition.
        if (close && panel.uIAnimation->Status() == UIAnimStatus::IsShow) close();
    };
    Button& outside = Backdrop(panel.Owner(), {.owner = &panel, .call = closeOnceShown});
    // Added after the backdrop so that it lies over it. As a `Picture` it stops the pointer, so a
    // tap inside the window does not count as one outside.
    Object& window = Picture(panel.Owner(), "Window", "ui/panel", At(PopupCentre, size)).Owner();
    PopIn(window, *panel.uIAnimation);
    // Leaves at least 65 free on either side: a window 500 wide gets a ribbon of 370, and from 550
    // on it stays at 420.
    Label& heading = Ribbon(window, std::move(title), std::min(420.f, size.x - 130));
    // `Ribbon` answers the text, whose parent is the banner itself.
    return {window, UiRect::Of(*heading.Owner().Parent()), heading,
            PictureButton(window, onClose, "ui/close", At(Anchor::TopRight, {-20, -20}, {68, 68})), outside};
}

}  // namespace Theme
