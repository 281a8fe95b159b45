/*
 * Builds the truck order and harbor panels, which share one layout: a board of orders, a strip
 * below it and the details of the selected order. AddBoard and AddDetails make the common parts,
 * and each Build function adds its own strip, heading and handlers. The orders and the goods they
 * need are not created here: the panels receive a name and a builder function for them, along with
 * the parent they belong in. Several widgets share one spot and rely on being created in the right
 * order, since later ones lie on top.
 */
#include "data/ProductName.h"
#include "data/tables/Names.h"
#include "engine/animation/Animator.h"
#include "scenes/panels/TradePanels.h"
#include "ui/panels/ItemOrderHarbor.h"
#include "ui/panels/UiHarbor.h"
#include "ui/panels/UiOrder.h"
#include "ui/shell/ButtonController.h"
#include "ui/shell/DoubleTapGuard.h"

using namespace Theme;

namespace {

// Both panels have nine orders on a board to the left, a strip below it, and the selected order to the right.
constexpr Vec2 WindowSize{1080, 580};
// Holds three by three orders: 3 * 156 + 2 * 12 = 492 by 3 * 120 + 2 * 10 = 380, with 32 to spare
// both ways. A change to OrderSize or to the gaps has to be matched here.
constexpr Vec2 BoardSize{524, 412};
constexpr Vec2 OrderSize{156, 120};
// Three in a row take 3 * 140 + 2 * 10 = 440 of the 464 that the details are wide.
constexpr Vec2 NeedSize{140, 138};

// As wide as the board. Its top is at 34 + 72 = 106 and the board ends 580 - 56 - 412 = 112 above
// the window's bottom, so 6 remain between them.
Spot StripSpot() { return Docked(Anchor::BottomLeft, {36, 34}, {BoardSize.x, 72}); }

// Starts at 1080 - 36 - 464 = 580, which is 20 to the right of the board, and ends 34 above the
// bottom, level with the strip.
Spot OrderDetailSpot() { return Docked(Anchor::TopRight, {-36, -56}, {464, 490}); }

/// Answers the parent of the orders.
Object& AddBoard(Object& window) {
    Object& board = Picture(window, "Board", "ui/board", Docked(Anchor::TopLeft, {36, -56}, BoardSize)).Owner();
    return SlotGrid(board, "contentOrder", {3, 3}, OrderSize, {12, 10});
}

Object& AddTick(Object& parent, std::string name) {
    return Icon(parent, std::move(name), "ui/icons/check", At(Anchor::TopRight, {-20, -20}, {42, 42})).Owner();
}

// The braces fill OrderReward in the order coins, experience, and also fix the order in which the
// two tags are created.
OrderReward AddReward(Object& parent, const Spot& coinSpot, const Spot& expSpot, const TextLook& look) {
    return {PriceTag(parent, "txtCoin", "ui/icons/coin", coinSpot, look).value,
            PriceTag(parent, "txtExp", "ui/icons/star", expSpot, look).value};
}

// Works on a root that already exists, so it adds its picture to that object instead of making a
// child for it.
void BuildItemNeedOrder(Object& root) {
    auto& item = root.Add<ItemNeedOrder>();
    root.Add<Image>(Sprite::Named("ui/card"));
    item.icon = Icon(root, "icon", {}, At({0, 17}, {88, 88}));
    item.txtCount = Value(root, "txtCount", Docked(Anchor::Bottom, {0, 6}, {128, 36}), Regular.Sized(28));
    item.tick = AddTick(root, "tick");
    item.color = Palette::Ink;
    item.colorNot = Palette::Red;
}

/// Fills the side below its heading: the goods, the reward and the two buttons.
OrderDetails AddDetails(Object& side, const Handler& onSend, const Handler& onDelete) {
    // The parts stack up from the bottom: buttons to 72, the reward from 77 to 123, the tray from
    // 128. Changing one height means moving the ones above it.
    OrderDetails details;
    details.itemNeed = {"ItemNeedOrder", BuildItemNeedOrder};
    Object& tray = Picture(side, "Tray", "ui/card_dark", Filling({0, 56, 0, 128})).Owner();
    details.contentItemNeed = SlotGrid(tray, "contentItemNeed", {3, 2}, NeedSize, {10, 8});

    Object& reward = Group(side, "Reward", Docked(Anchor::Bottom, {0, 77}, {464, 46}));
    Text(reward, "Caption", "Reward", Docked(Anchor::Left, {6, 0}, {170, 40}), Regular.Aligned(Anchor::Left));
    details.reward = AddReward(reward, At({20, 0}, {140, 44}), At({160, 0}, {130, 44}), Subtitle);

    DoubleTapGuard::Protect(
        TextButton(side, onDelete, {}, Docked(Anchor::BottomLeft, {}, {104, 72}), Hue::Red, "ui/icons/trash"));
    Object& send =
        DoubleTapGuard::Protect(TextButton(side, onSend, "Send", Docked(Anchor::BottomRight, {}, {340, 72}))).Owner();
    // A grey twin that covers the Send button completely and passes taps to the same owner and
    // call. A tap is therefore still reported while the twin shows, and the panel's handler has to
    // tell the two cases apart.
    details.btnFaild = TextButton(send, {"btnFaild", onSend.owner, onSend.call}, "Send", Filling(), Hue::Grey).Owner();
    // It shrinks with the button under it, which would otherwise show around it.
    details.btnFaild->Get<ButtonController>().childScale = send;
    return details;
}

// The visible parts hang under the child "note", while the component, the animator and the button
// sit on the root that the grid places.
void BuildItemOrder(Object& root) {
    auto& item = root.Add<ItemOrder>();
    Object& note = Group(root, "note");
    // Reaches 7 beyond the note on every side and is made before the paper, so only a rim of it
    // can be seen.
    Picture(note, "glow", "ui/card_selected", Filling(Margins::All(-7)));
    Picture(note, "Paper", "ui/paper", Filling());
    Icon(note, "Pin", "ui/pin", At(Anchor::Top, {0, -6}, {28, 28}));
    item.reward = AddReward(note, At({-6, 16}, {130, 38}), At({-6, -26}, {130, 38}), Regular.Sized(26));
    item.tick = AddTick(note, "tick");
    item.anim = root.Add<Animator>("animators/order_note");
    Pressable(root, On<&ItemOrder::On_Item_Click>(item));
}

// The bar stops 44 from the right and the prize is 76 wide, so the bar's end runs 32 under it. The
// text keeps 80 clear and so never reaches the prize.
void AddBonusBar(UiOrder& panel, Object& window) {
    Object& strip = Group(window, "Bonus", StripSpot());
    panel.fillBonus = ProgressBar(strip, "fillBonus", Filling({0, 14, 44, 14}), Hue::Gold);
    panel.txtBonus = Value(strip, "txtBonus", Filling({20, 14, 80, 14}), Outlined.Sized(26));
    Object& prize = Picture(strip, "Prize", "ui/button_square", Docked(Anchor::Right, {}, {76, 76})).Owner();
    Icon(prize, "Icon", "icons/products/" + Names::Slug(ProductName::Nails), Filling(Margins::All(13)));
}

// The background and the button sit on the root, outside objActive and objTime, so the entry keeps
// its card and takes taps whichever of the two groups shows.
void BuildItemOrderHarbor(Object& root) {
    auto& item = root.Add<ItemOrderHarbor>();
    item.spActive = Sprite::Named("ui/card");
    item.spSelect = Sprite::Named("ui/card_selected");
    item.bgItem = root.Add<Image>(item.spActive);
    Pressable(root, On<&ItemOrderHarbor::Item_Click>(item));

    Object& usable = Group(root, "objActive");
    item.objActive = usable;
    item.icon = Icon(usable, "icon", {}, At({0, 18}, {68, 68}));
    // The tags span -72 to 4 and 5 to 69 around the middle of an entry 156 wide. There is no room
    // for larger ones, hence the smallest text.
    item.reward = AddReward(usable, At({-34, -36}, {76, 20}), At({37, -36}, {64, 20}), Regular.Sized(SmallestText));
    item.objTick = AddTick(usable, "objTick");

    item.objTime = Group(root, "objTime");
    Icon(*item.objTime, "Icon", "ui/icons/hourglass", At({0, 18}, {60, 60}));
    item.txtTime = Value(*item.objTime, "txtTime", At({0, -34}, {136, 32}), Regular.Sized(22));
}

// Takes the very spot of the order details, so it has to be created after them to cover them.
void AddCoolDown(UiHarbor& panel, Object& window) {
    Object& card = Card(window, "objDelete", OrderDetailSpot()).Owner();
    panel.objDelete = card;
    Icon(card, "Icon", "ui/icons/hourglass", At({0, 140}, {130, 130})).Owner().Add<Animator>("animators/prize");
    Text(card, "Caption", "The next order arrives in", At({0, 36}, {420, 40}));
    panel.txtTimeDelete = Value(card, "txtTimeDelete", At({0, -16}, {420, 56}), Regular.Sized(42));
    panel.txtDiamondDelete = PriceButton(card, On<&UiHarbor::Btn_SpeedUpDelete_Click>(panel), "txtDiamondDelete",
                                         "ui/icons/diamond", At({0, -104}, {220, 72}), Hue::Blue)
                                 .price;
    // Starts hidden so that the details can be seen; the panel switches it on through objDelete.
    card.SetActive(false);
}

// The order of creation matters: the objTimeSend card fills the strip and hides the hint while it
// is active, and the ship icon comes last so that it stays visible over either.
void AddShipStrip(UiHarbor& panel, Object& window) {
    Object& strip = Card(window, "Ship", StripSpot()).Owner();
    Text(strip, "Hint", "Fill an order to send the ship.", Filling({84, 4, 16, 4}), Note.Sized(22).Wrapped());

    Object& away = Card(strip, "objTimeSend", Filling()).Owner();
    panel.objTimeSend = away;
    Text(away, "Caption", "The ship returns in", At({-40, 17}, {270, 28}), Note);
    panel.txtTime = Value(away, "txtTime", At({-40, -13}, {270, 36}), Regular.Sized(28));
    panel.txtDiamond = PriceButton(away, On<&UiHarbor::Btn_SpeedUp_Click>(panel), "txtDiamond", "ui/icons/diamond",
                                   Docked(Anchor::Right, {-6, 0}, {150, 62}), Hue::Blue)
                           .price;
    Icon(strip, "Icon", "ui/icons/ship", Docked(Anchor::Left, {12, 0}, {62, 62}));
}

}  // namespace

// The template and the parent for the orders are both handed over here, but the board stays empty
// until the panel fills it.
UiOrder& BuildUiOrder(Object& layer) {
    auto& panel = AddPanel<UiOrder>(layer);
    Object& window = Popup(panel, "Orders", WindowSize, On<&UiOrder::Btn_Close_Click>(panel)).window;
    panel.itemOrder = {"ItemOrder", BuildItemOrder};
    panel.contentOrder = AddBoard(window);
    AddBonusBar(panel, window);

    Object& side = Group(window, "Order", OrderDetailSpot());
    Icon(side, "Truck", "ui/icons/truck", Docked(Anchor::TopLeft, {6, 10}, {68, 68}));
    panel.txtNameOrder =
        Value(side, "txtNameOrder", Docked(Anchor::TopLeft, {86, -2}, {360, 48}), Subtitle.Aligned(Anchor::Left));
    panel.details = AddDetails(side, On<&UiOrder::Btn_Send_Click>(panel), On<&UiOrder::Btn_DeleteOrder_Click>(panel));
    return panel;
}

// Differs from the truck orders in that the details sit in a group the panel can switch off, with
// the cooldown card over the same place.
UiHarbor& BuildUiHarbor(Object& layer) {
    auto& panel = AddPanel<UiHarbor>(layer);
    Object& window = Popup(panel, "Harbor", WindowSize, On<&UiHarbor::Hide>(panel)).window;
    panel.orderHarbor = {"ItemOrderHarbor", BuildItemOrderHarbor};
    panel.contentOrder = AddBoard(window);
    AddShipStrip(panel, window);

    Object& side = Group(window, "objActive", OrderDetailSpot());
    panel.objActive = side;
    Icon(side, "Anchor", "ui/icons/anchor", Docked(Anchor::TopLeft, {6, 0}, {50, 50}));
    Text(side, "Caption", "Voyage", Docked(Anchor::TopLeft, {66, -2}, {190, 48}), Subtitle.Aligned(Anchor::Left));
    panel.txtTimeSend =
        PriceTag(side, "txtTimeSend", "ui/icons/clock", Docked(Anchor::TopRight, {-6, -5}, {190, 42}), Regular).value;
    panel.details = AddDetails(side, On<&UiHarbor::Btn_Send_Click>(panel), On<&UiHarbor::Btn_DeleteOrder_Click>(panel));
    AddCoolDown(panel, window);
    return panel;
}
