/// The vocabulary of the UI's builders; docs/ui.md shows it in use. Lengths are units of the 1280 x 720 layout, y up.
/// Sprites go by their path under assets/art, and an empty path leaves the picture to be set later.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/EnumNames.h"
#include "scenes/theme/Style.h"
#include "ui/shell/Panel.h"

class ButtonTab;
class PointingHand;

namespace Theme {

// ---- Where things go

using Spot = std::function<void(UiRect&)>;

/// Centred on `position`, from the parent's centre or from its point `anchor`.
Spot At(Vec2 position, Vec2 size);
Spot At(Vec2 anchor, Vec2 position, Vec2 size);
/// With its own point `anchor` at `position` from the same point of the parent.
Spot Docked(Vec2 anchor, Vec2 position, Vec2 size);
Spot Filling(Margins margins = {});
/// For the child of a row, a column or a grid, which places it.
Spot Sized(Vec2 size);

// ---- Containers, pictures and texts

/// An empty rectangle.
Object& Group(Object& parent, std::string name, const Spot& spot = Filling());
Object& Row(Object& parent, std::string name, const Spot& spot, float gap = 12, Vec2 alignment = Anchor::Centre);
Object& Column(Object& parent, std::string name, const Spot& spot, float gap = 12, Vec2 alignment = Anchor::Centre);
/// A grid that fills from the top left, centred in `parent`. A place that is still empty shows as a faint hollow.
Object& SlotGrid(Object& parent, std::string name, Vec2i places, Vec2 cell, Vec2 gap);
/// Its rows go below `Content().Owner()`.
ScrollView& ScrollList(Object& parent, std::string name, const Spot& spot, Axis axis, float gap = 12);
/// Scrolls vertically, with as many columns as fit.
ScrollView& ScrollGrid(Object& parent, std::string name, const Spot& spot, Vec2 cell, float gap = 12);

/// Fills its spot, sliced if the sprite is, and stops the pointer.
Image& Picture(Object& parent, std::string name, std::string_view sprite, const Spot& spot);
/// The rounded tile behind an item.
Image& Card(Object& parent, std::string name, const Spot& spot);
/// Keeps its shape, and lets the pointer through.
Image& Icon(Object& parent, std::string name, std::string_view sprite, const Spot& spot);
/// The red dot on its parent's upper right corner.
Image& Badge(Object& parent, std::string name);
/// A turning sunburst, for behind a prize.
void Rays(Object& parent, const Spot& spot, Color tint = Color::White());

/// A fixed text, translated whenever it is shown.
Label& Text(Object& parent, std::string name, std::string english, const Spot& spot, const TextLook& look = Regular);
/// A text that the game writes.
Label& Value(Object& parent, std::string name, const Spot& spot, const TextLook& look = Regular);

/// An icon and the number beside it; `root` holds both.
struct Amount {
    Object& root;
    Image& icon;
    Label& value;
};
/// Centred in its spot however long the number is; the icon is as high as the spot. The label gets the name.
Amount PriceTag(Object& parent, std::string name, std::string_view icon, const Spot& spot,
                const TextLook& look = Subtitle);
/// A cream pill with the icon over its left end.
Amount PillCounter(Object& parent, std::string name, std::string_view icon, const Spot& spot);

enum class Hue { Green, Gold, Blue, Red, Grey };
/// Answers the fill, which gets the name: set its `fillAmount`. Its parent is the track. There is no grey one.
Image& ProgressBar(Object& parent, std::string name, const Spot& spot, Hue hue = Hue::Green);

// ---- Buttons

/// What a button is called and what it does. Without `call`, the builder connects `clicked` itself.
struct Handler {
    std::string name;
    const Tracked* owner = nullptr;
    Action call;
};

/// `On<&UiOrder::Btn_Send_Click>(panel)`: a button named "Btn_Send_Click" that calls it.
template <auto Method, class T>
Handler On(T& owner) {
    return {std::string(EnumNames::Spell<Method>()), &owner, [&owner] { (owner.*Method)(); }};
}

/// Makes a button, with the squash and the sound, of something that has a picture. It keeps its name.
Button& Pressable(Object& object, const Handler& handler = {});
/// A picture that is a button.
Button& PictureButton(Object& parent, const Handler& handler, std::string_view sprite, const Spot& spot);
/// With a caption, an icon, or both.
Button& TextButton(Object& parent, const Handler& handler, std::string caption, const Spot& spot, Hue hue = Hue::Green,
                   std::string_view icon = {});
/// An icon on a wooden disc.
Button& RoundButton(Object& parent, const Handler& handler, std::string_view icon, const Spot& spot);

struct PricedButton {
    Button& button;
    Label& price;
};
/// A button that shows a price, in a label called `priceName`. It has a `DoubleTapGuard`.
PricedButton PriceButton(Object& parent, const Handler& handler, std::string priceName, std::string_view icon,
                         const Spot& spot, Hue hue = Hue::Green);

/// A row that stands on the top edge of `window`, from its left.
Object& TabStrip(Object& window);
/// The tabs of a popup with a title: two rows on the top edge of `window`, one from its left and one from its close
/// button, so that the ribbon stays in the middle.
struct TabRows {
    Object& set;
    Object& left;
    Object& right;
};
TabRows FlankingTabs(Object& window, std::string name);
/// The builder sets which tab it is. It lights up by itself.
ButtonTab& Tab(Object& strip, std::string_view name, std::string_view icon, Vec2 size = {104, 72});

/// Taps at `position` with its fingertip; set its `dragBy` or `dragTo` to make it drag.
PointingHand& Hand(Object& parent, std::string name, Vec2 position = {});

// ---- Panels

/// Fades `root` in and out. No request to show it is ever dropped.
UIAnimation& Fading(Object& root);
/// Makes the animation a slide from that edge and back.
UIAnimation& SlideFrom(UIAnimation& animation, UIAnimation::MovePosition edge);

/// A panel on an empty root that is named after its class and fills the layer.
template <class T>
T& AddPanel(Object& layer) {
    Object& root = Group(layer, TypeName(typeid(T)));
    T& panel = root.Add<T>();
    panel.uIAnimation = Fading(root);
    return panel;
}

/// Dims the screen and stops the pointer; a tap on it calls the handler.
Button& Backdrop(Object& root, const Handler& onTap = {}, Color color = Palette::Dim);
/// The red banner across the top edge of `window`. Answers its text.
Label& Ribbon(Object& window, std::string title, float width = 420);
/// The small close button of a bubble, over its upper right corner.
Button& CornerClose(Object& bubble, const Handler& onClose);
/// `object` springs to its size whenever the animation shows.
void PopIn(Object& object, UIAnimation& animation);

struct PopupParts {
    /// The cream panel. Keep content 36 from its sides and bottom, and 56 from its top.
    Object& window;
    UiRect& ribbon;
    Label& title;
    Button& close;
    Button& outside;
};
/// Makes a modal popup of a panel, at most 1120 x 600. The close button and a tap outside both call `onClose`.
PopupParts Popup(Panel& panel, std::string title, Vec2 size, const Handler& onClose);

}  // namespace Theme
