/*
 * Builds the bubble of things to drag onto a tapped object, with its page control and a second
 * bubble listing requirements. BuildUiSuggestions makes one page of entries that serve for every
 * page, and passes the panel the measures it needs to size the bubble. Requirement cards are left
 * to a template. The constants below are used both for placing widgets and as the panel's own
 * values, so the two agree.
 */
#include "scenes/farm/DraggedIcon.h"
#include "scenes/panels/GrowingPanels.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/ItemDrag.h"
#include "ui/panels/UiRequirements.h"
#include "ui/panels/UiSuggestions.h"

using namespace Theme;

namespace {

constexpr Vec2 EntrySize{104, 108};
// From one entry's middle to the next, which leaves 112 - 104 = 8 between neighbours.
constexpr float EntryPitch = 112;
constexpr float BubbleMargin = 12;
constexpr int MostPages = 3;
constexpr Vec2 RequirementSize{96, 100};
constexpr float RequirementGap = 8;

void BuildRequirementRow(Object& root) {
    // The root comes from the template without a size, so the spot is applied to its rectangle
    // directly.
    Sized(RequirementSize)(UiRect::Of(root));
    auto& row = root.Add<ItemShowRequirement>();
    Card(root, "Card", Filling());
    row.icon = Icon(root, "icon", {}, At({0, 14}, {62, 62}));
    row.txtCount = Value(root, "txtCount", At({0, -32}, {88, 28}));
    row.color = Palette::Ink;
    row.colorNot = Palette::Red;
    row.spCoin = Sprite::Named("ui/icons/coin");
}

ItemDrag& AddEntry(Object& bubble, int column) {
    // Gives the entry's middle, measured from the bubble's left edge: 12 + 112 * 0.5 = 68 for
    // column 0 and 180 for column 1.
    const float x = BubbleMargin + EntryPitch * (static_cast<float>(column) + 0.5f);
    Object& root = Group(bubble, "ItemDrag", At(Anchor::Left, {x, 1}, EntrySize));
    auto& entry = root.Add<ItemDrag>();
    // The whole entry is its info button: a tap asks, and a drag takes.
    Object& card = PictureButton(root, On<&ItemDrag::Btn_Info_Click>(entry), "ui/card", Filling()).Owner();
    entry.icon = Icon(card, "icon", {}, At({0, 4}, {90, 90}));
    entry.objInfo = Icon(card, "objInfo", "ui/icons/info", Docked(Anchor::TopLeft, {1, -1}, {28, 28})).Owner();
    entry.objCount = Picture(card, "objCount", "ui/pill", Docked(Anchor::BottomRight, {3, -5}, {56, 32})).Owner();
    entry.txtCount = Value(*entry.objCount, "txtCount", Filling(Margins::Sides(5, 0)), Regular.Sized(21));
    entry.txtDesFood =
        Text(card, "txtDesFood", "Feed", At(Anchor::Top, {-6, 20}, {92, 28}), Outlined.Sized(22)).Owner();
    return entry;
}

// Hangs outside the bubble, from 8 to 92 beyond its right edge. The dots are made without a
// sprite; the component holds the on and off pictures for them.
ToggleSuggestions& AddPageControl(Object& bubble) {
    Object& root = Group(bubble, "do_list", At(Anchor::Right, {50, -20}, {84, 106}));
    auto& pages = root.Add<ToggleSuggestions>();
    pages.spOn = Sprite::Named("ui/dot_on");
    pages.spOff = Sprite::Named("ui/dot_off");
    const Handler next = On<&ToggleSuggestions::Btn_Next_Click>(pages);
    pages.btnNext = RoundButton(root, next, "ui/icons/arrow_right", Docked(Anchor::Top, {}, {76, 76})).Owner();
    Object& pill = Picture(root, "Pill", "ui/pill", Docked(Anchor::Bottom, {}, {84, 28})).Owner();
    Object& dots = Row(pill, "toggles", Filling(), 0);
    for (int page = 0; page < MostPages; ++page) pages.toggles.emplace_back(Icon(dots, "Dot", {}, Sized({22, 22})));
    return pages;
}

void AddRequirements(UiSuggestions& panel, Object& bubble) {
    // Room for two cards, their gap and 64 around them: 2 * 96 + 8 + 64 = 264. It must be set
    // before the picture below, which takes its width from it.
    panel.minWith = 2 * RequirementSize.x + RequirementGap + 64;
    panel.currentWith = RequirementSize.x + RequirementGap;
    Image& back = Picture(bubble, "uiRequirements", "ui/bubble", At(Anchor::Bottom, {0, -108}, {panel.minWith, 168}));
    Object& root = back.Owner();
    // It lies over the tapped object, which must stay within reach.
    root.Add<AlphaGroup>().SetBlocksPointer(false);
    auto& requirements = root.Add<UiRequirements>();
    requirements.txtName = Value(root, "txtName", Filling({14, 10, 14, 120}), Regular.Sized(26));
    // The margins leave 168 - 50 - 18 = 100, exactly the height of a card.
    requirements.content = Row(root, "content", Filling({.top = 50, .bottom = 18}), RequirementGap);
    requirements.itemShowRequirement = {"ItemShowRequirement", BuildRequirementRow};
    panel.uiRequirements = requirements;
    panel.bgRequiment = back.Rect();
}

}  // namespace

UiSuggestions& BuildUiSuggestions(Object& layer) {
    auto& panel = AddPanel<UiSuggestions>(layer);
    panel.objFollows = ObjFollowTemplate();
    panel.spBasket = Sprite::Named("ui/icons/basket");
    panel.spSickle = Sprite::Named("ui/icons/sickle");
    // These two must stay the values AddEntry places by. Four entries with both margins, for
    // instance, take 12 + 4 * 112 + 12 = 472.
    panel.entryWidth = EntryPitch;
    panel.bubbleMargin = BubbleMargin;
    panel.lowY = 140;
    panel.highY = 205;

    // The width starts at 0 because it depends on how many entries show; only the height is fixed,
    // at 108 + 32 = 140.
    Object& bubble = Picture(panel.Owner(), "bubble", "ui/bubble", Sized({0, EntrySize.y + 32})).Owner();
    panel.bubble = bubble.Get<UiRect>();
    PopIn(bubble, *panel.uIAnimation);
    Icon(bubble, "Tail", "ui/bubble_tail", At(Anchor::Bottom, {0, -6}, {48, 32}));
    // Builds a single page of entries; further pages have to reuse them.
    for (int column = 0; column < ToggleSuggestions::PageSize; ++column) {
        panel.itemDrags.emplace_back(AddEntry(bubble, column));
    }
    panel.do_list = AddPageControl(bubble);
    panel.btnClose = CornerClose(bubble, On<&UiSuggestions::Hide>(panel));
    AddRequirements(panel, bubble);
    return panel;
}
