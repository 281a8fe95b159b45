/*
 * Builds the windows that ask for materials or time: the land and gold mine popups, the countdown
 * bubble and the "Not enough" window. The two popups share BuildCostPopup and differ in their
 * material list, wording and type. Every cost card comes from BuildItemExpand, whether it stands
 * in a popup's row or alone in the "Not enough" window. The builders set the layout and the button
 * handlers, and leave names, counts and prices to the panel components.
 */
#include "scenes/panels/GrowingPanels.h"

#include "data/GameConfig.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/ItemExpand.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiExpand.h"
#include "ui/panels/UiNotEnough.h"
#include "ui/shell/DoubleTapGuard.h"

using namespace Theme;

namespace {

constexpr Vec2 CostSize{176, 236};
constexpr float CostGap = 14;

ItemExpand& AddCost(Object& parent, const Spot& spot) { return BuildItemExpand(Group(parent, "ItemExpand", spot)); }

// The wording of one popup, filled by position, so the order of the fields matters to the callers.
// It holds bare pointers, which suits the string literals passed here.
struct CostPopupLook {
    const char* title;
    const char* picture;
    const char* explanation;
    const char* action;
};

UiExpand& BuildCostPopup(Object& layer, const std::vector<std::string>& materials, const CostPopupLook& look) {
    auto& panel = AddPanel<UiExpand>(layer);
    panel.nameItem = materials;
    // Room for one card more than there are materials, plus 90 for the margins. Three materials
    // give 4 * 190 + 90 = 850, of which the cards and their gaps fill 746.
    const float width = static_cast<float>(materials.size() + 1) * (CostSize.x + CostGap) + 90;
    Object& window = Popup(panel, look.title, {width, 530}, On<&UiExpand::Hide>(panel)).window;

    Icon(window, "Picture", look.picture, Docked(Anchor::TopLeft, {56, -54}, {124, 108}));
    Text(window, "Explanation", look.explanation, Docked(Anchor::TopLeft, {192, -58}, {width - 244, 100}),
         Regular.Wrapped().Aligned(Anchor::Left));
    Object& costs = Row(window, "itemNeeds", At({0, -24}, {width, CostSize.y}), CostGap);
    // The `<=` is deliberate: itemNeeds ends up one longer than nameItem, so the two lists cannot
    // be walked with the same bound.
    for (std::size_t row = 0; row <= materials.size(); ++row) {
        panel.itemNeeds.emplace_back(AddCost(costs, Sized(CostSize)));
    }
    DoubleTapGuard::Protect(TextButton(window, On<&UiExpand::Btn_Expand_Click>(panel), look.action,
                                       At(Anchor::Bottom, {0, 72}, {260, 72})));
    return panel;
}

}  // namespace

ItemExpand& BuildItemExpand(Object& root) {
    // Overrides whatever size the caller's spot gave, so the fixed offsets below fit on any card.
    UiRect::Of(root).SetSize(CostSize);
    root.Add<Image>(Sprite::Named("ui/card"));
    auto& cost = root.Add<ItemExpand>();
    cost.icon = Icon(root, "icon", {}, At({0, 56}, {96, 96}));
    cost.txtCount = Value(root, "txtCount", At({0, -14}, {164, 38}), Subtitle);
    cost.tick = Icon(root, "tick", "ui/icons/check", At({0, -74}, {58, 58})).Owner();
    // Shares its place with the tick above, so the card has room for only one of them at a time:
    // the sign that there is enough, or the offer to buy.
    const PricedButton buy = PriceButton(root, On<&ItemExpand::Btn_Diamond_Click>(cost), "txtDiamond",
                                         "ui/icons/diamond", At({0, -74}, {144, 64}), Hue::Blue);
    cost.btnDiamod = buy.button.Owner();
    cost.txtDiamond = buy.price;
    cost.spCoin = Sprite::Named("ui/icons/coin");
    cost.color = Palette::Ink;
    cost.colorNot = Palette::Red;
    return cost;
}

UiCountDown& BuildUiCountDown(Object& layer) {
    auto& panel = AddPanel<UiCountDown>(layer);
    Object& bubble = Picture(panel.Owner(), "bubble", "ui/bubble", At({0, -236}, {720, 132})).Owner();
    PopIn(bubble, *panel.uIAnimation);
    // The bubble lies 236 below the middle of its panel, so the tail goes on the top edge, turned
    // half round to suit that side.
    Icon(bubble, "Tail", "ui/bubble_tail", At(Anchor::Top, {0, 6}, {48, 32})).Owner().SetLocalRotation(180);

    Object& card = Card(bubble, "Card", Docked(Anchor::Left, {16, 1}, {100, 100})).Owner();
    panel.icon = Icon(card, "icon", {}, Filling(Margins::All(6)));
    panel.spGoldMine = Sprite::Named("icons/shop/gold_mine");
    panel.txtName = Value(bubble, "txtName", Docked(Anchor::Left, {130, 26}, {264, 40}), Subtitle);
    panel.fill = ProgressBar(bubble, "fill", Docked(Anchor::Left, {130, -22}, {264, 42}));
    // Placed on the fill's parent and not on the fill, so the time is centred on the whole bar
    // however little of it is filled.
    panel.txtTime = Value(*panel.fill->Owner().Parent(), "txtTime", Filling(), Outlined.Sized(24));

    Text(bubble, "Offer", "Speed up", Docked(Anchor::Right, {-20, 36}, {290, 32}), Note.Sized(22));
    // The two buttons share the right side: this one covers 192 to 310 from the edge and the video
    // one 18 to 184, which leaves 8 between them.
    panel.txtDiamond = PriceButton(bubble, On<&UiCountDown::Btn_SpeedUp_Click>(panel), "txtDiamond", "ui/icons/diamond",
                                   Docked(Anchor::Right, {-192, -16}, {118, 66}), Hue::Blue)
                           .price;
    TextButton(bubble, On<&UiCountDown::Btn_AdsSpeedUp_Click>(panel), "Free",
               Docked(Anchor::Right, {-18, -16}, {166, 66}), Hue::Green, "ui/icons/video");
    panel.btnClose = CornerClose(bubble, On<&UiCountDown::Hide>(panel));
    return panel;
}

UiExpand& BuildUiExpand(Object& layer, const GameConfig& config) {
    return BuildCostPopup(
        layer, config.nameItemExpand,
        {"New land", "farm/ground/sale_sign", "Open this land to make room for your farm.", "Expand"});
}

UiExpand& BuildUiGoldMine(Object& layer, const GameConfig& config) {
    UiExpand& panel =
        BuildCostPopup(layer, config.nameItemGoldMine,
                       {"Gold Mine", "icons/shop/gold_mine", "Send the miners to dig up building materials.", "Dig"});
    // Both popups are UiExpand, so the type tells the component which one it is serving. The
    // object is renamed as well, to tell it from the land popup in the same layer.
    panel.typePopup = TypePopup::GoldMine;
    panel.Owner().name = "uiGoldMine";
    return panel;
}

UiNotEnough& BuildUiNotEnough(Object& layer) {
    auto& panel = AddPanel<UiNotEnough>(layer);
    Object& window = Popup(panel, "Not enough", {580, 350}, On<&UiNotEnough::Hide>(panel)).window;
    // The card brings its own diamond button, so the window itself adds only the video one. It
    // ends 222 from the left, and the texts begin at 245.
    panel.itemExpand = {AddCost(window, Docked(Anchor::Left, {46, -12}, CostSize))};
    panel.txtName = Value(window, "txtName", At({100, 80}, {290, 44}), Subtitle.Sized(34));
    Text(window, "Explanation", "Buy it with diamonds, or watch a video to get one.", At({100, 6}, {290, 100}),
         Regular.Sized(22).Wrapped());
    TextButton(window, On<&UiNotEnough::Btn_BuyAds_Click>(panel), "Free", At({100, -90}, {220, 72}), Hue::Green,
               "ui/icons/video");
    return panel;
}
