/*
 * Builds the widgets of the market popup and of the card that sets up a sale, and hands them to
 * the components that drive them. BuildUiMarket lays out the popup, its two tabs, a shelf of equal
 * slots and the strips at the bottom; BuildInfoMarket adds its card to a window made elsewhere. A
 * component is added before its widgets, because the tap handlers bind to it and its fields are
 * filled as the widgets appear. Goods, names, prices and times get no content here.
 */
#include "scenes/panels/TradePanels.h"
#include "ui/panels/InfoMarket.h"
#include "ui/panels/ItemMarket.h"
#include "ui/panels/UiMarket.h"
#include "ui/shell/ButtonTab.h"
#include "ui/shell/DoubleTapGuard.h"

using namespace Theme;

namespace {

// Columns by rows, so eight slots. With the gaps of 12 they take 4 * 206 + 3 * 12 = 860 by 2 * 168
// + 12 = 348, which leaves 32 to spare both ways on the shelf of 892 by 380.
constexpr Vec2i MarketSlotPlaces{4, 2};
constexpr Vec2 StallSize{206, 168};

// Tab has already made a child called "Icon", which is looked up by that name and moved to the
// left. It ends at 14 + 52 = 66, exactly where the caption's left margin begins.
void AddTab(Object& strip, TabName tabName, std::string caption, std::string_view icon) {
    ButtonTab& tab = Tab(strip, NameOf(tabName), icon, {168, 72});
    Object& root = tab.Owner();
    Docked(Anchor::Left, {14, -4}, {52, 52})(UiRect::Of(*root.FindChild("Icon")));
    Text(root, "Caption", std::move(caption), Filling({66, 14, 12, 6}), Regular.Sized(28));

    tab.typeTab = TypeTab::TabStorage;
    tab.tabName = tabName;
}

/// One of a slot's looks: a card that is a button.
Object& AddFace(Object& slot, std::string name, std::string_view card, const Handler& onTap) {
    // The face fills its slot, so the faces of one slot lie on top of each other and the component
    // has to choose which one shows.
    return Pressable(Picture(slot, std::move(name), card, Filling()).Owner(), onTap).Owner();
}

// Fills the face for goods on offer. The button that AddFace put on it must exist before
// DoubleTapGuard can take it.
void AddGoods(ItemMarket& item) {
    Object& face = AddFace(*item.objActive, "objBuy", "ui/card", On<&ItemMarket::OnItem_Click>(item));
    item.objBuy = face;
    DoubleTapGuard::Protect(face.Get<Button>());
    item.iconProduct = Icon(face, "iconProduct", {}, At({0, 26}, {96, 96}));
    // Only stored in the component here; no widget of this face uses it yet.
    item.spCoin = Sprite::Named("ui/icons/coin_pile");

    item.bgQuantity = Picture(face, "bgQuantity", "ui/pill_dark", Docked(Anchor::TopRight, {-8, -8}, {54, 38})).Owner();
    item.txtQuantityProduct = Value(*item.bgQuantity, "txtQuantityProduct", Filling({4, 0, 4, 0}), Outlined.Sized(24));

    Object& price = Picture(face, "Price", "ui/pill", Docked(Anchor::Bottom, {0, 8}, {164, 48})).Owner();
    item.txtCoinProduct =
        PriceTag(price, "txtCoinProduct", "ui/icons/coin", Filling({8, 7, 8, 7}), Regular.Sized(26)).value;
}

// The goods, sold and empty faces share the parent objActive, while the lock is its sibling.
// Hiding objActive therefore clears the three faces at once and leaves the lock alone.
ItemMarket& AddSlot(Object& shelf) {
    Object& root = Group(shelf, "ItemMarket", Sized(StallSize));
    auto& item = root.Add<ItemMarket>();
    item.objActive = Group(root, "objActive");
    AddGoods(item);

    item.objSold = AddFace(*item.objActive, "objSold", "ui/card_done", On<&ItemMarket::OnItem_Click>(item));
    Icon(*item.objSold, "Icon", "ui/icons/check", At({0, 24}, {80, 80}));
    Text(*item.objSold, "Caption", "Sold", At({0, -48}, {180, 40}), Regular.Sized(28));

    item.objEmpty = AddFace(*item.objActive, "objEmpty", "ui/card", On<&ItemMarket::OnEmpty_Click>(item));
    Icon(*item.objEmpty, "Crate", "ui/icons/crate", At({0, 24}, {92, 92}));
    Icon(*item.objEmpty, "Plus", "ui/icons/plus", At({40, 2}, {52, 52}));
    Text(*item.objEmpty, "Caption", "Sell", At({0, -52}, {180, 40}), Regular.Sized(28));

    item.objLock = Picture(root, "objLock", "ui/card_dark", Filling()).Owner();
    Icon(*item.objLock, "Icon", "ui/icons/lock", At({0, 36}, {76, 76}));
    item.txtGem = PriceButton(*item.objLock, On<&ItemMarket::Btn_AddPos_Click>(item), "txtGem", "ui/icons/diamond",
                              Docked(Anchor::Bottom, {0, 10}, {164, 64}), Hue::Blue)
                      .price;
    return item;
}

// Both cards are built on the same spot, so showing them together would lay the hint over the
// countdown.
void AddTimeStrip(UiMarket& panel, Object& window) {
    const Spot spot = Docked(Anchor::Bottom, {0, 32}, {892, 72});
    Object& strip = Card(window, "objTime", spot).Owner();
    panel.objTime = strip;
    Icon(strip, "Icon", "ui/icons/clock", Docked(Anchor::Left, {14, 0}, {56, 56}));
    panel.txtDesTime =
        Value(strip, "txtDesTime", Docked(Anchor::Left, {82, 0}, {400, 44}), Regular.Aligned(Anchor::Left));
    // The button takes 6 + 170 = 176 from the right edge, so an offset of 196 leaves a gap of 20.
    // The label then starts at 892 - 196 - 210 = 486, just past the description, which ends at
    // 482.
    panel.txtTime =
        Value(strip, "txtTime", Docked(Anchor::Right, {-196, 0}, {210, 48}), Subtitle.Aligned(Anchor::Right));
    panel.txtDiamond = PriceButton(strip, On<&UiMarket::Btn_SpeedUp_Click>(panel), "txtDiamond", "ui/icons/diamond",
                                   Docked(Anchor::Right, {-6, 0}, {170, 62}), Hue::Blue)
                           .price;

    panel.objEmpty = Card(window, "objEmpty", spot).Owner();
    Icon(*panel.objEmpty, "Icon", "ui/icons/shop", Docked(Anchor::Left, {14, 0}, {56, 56}));
    Text(*panel.objEmpty, "Caption", "Tap a crate to sell goods, or coins to collect them.", Filling({82, 4, 20, 4}),
         Regular.Aligned(Anchor::Left));
}

}  // namespace

UiMarket& BuildUiMarket(Object& layer) {
    auto& panel = AddPanel<UiMarket>(layer);
    const PopupParts popup = Popup(panel, {}, {964, 548}, On<&UiMarket::Hide>(panel));
    // The popup is made without a title; the panel keeps the label to write one itself.
    panel.txtName = popup.title;
    const TabRows tabs = FlankingTabs(popup.window, "Tabs");
    AddTab(tabs.left, TabName::BuyMarket, "Buy", "ui/icons/basket");
    AddTab(tabs.right, TabName::SaleMarket, "Sell", "ui/icons/coin_sack");

    Object& shelf = Picture(popup.window, "Shelf", "ui/board", Docked(Anchor::Top, {0, -54}, {892, 380})).Owner();
    Object& slots = SlotGrid(shelf, "Slots", MarketSlotPlaces, StallSize, {12, 12});
    // The list follows the order in which the slots join the grid, so an index in itemMarket is
    // also a place on the shelf.
    for (int slot = 0; slot < MarketSlotPlaces.x * MarketSlotPlaces.y; ++slot) {
        panel.itemMarket.emplace_back(AddSlot(slots));
    }
    // Comes after the loop, when the list holds the full set of slots.
    panel.DisableAllItem();
    AddTimeStrip(panel, popup.window);
    return panel;
}

// The name label stands outside both objEmpty and objActive, so it stays when the card switches
// between the basket picture and the controls for picked goods.
InfoMarket& BuildInfoMarket(Object& window, const Spot& spot) {
    Object& card = Card(window, "InfoMarket", spot).Owner();
    auto& info = card.Add<InfoMarket>();
    info.txtName = Value(card, "txtName", Docked(Anchor::Top, {0, -6}, {244, 40}), Regular.Sized(26));
    info.objEmpty = Icon(card, "objEmpty", "ui/icons/basket", At({0, -10}, {150, 150})).Owner();

    Object& picked = Group(card, "objActive");
    info.objActive = picked;
    info.icon = Icon(picked, "icon", {}, At({0, 76}, {88, 88}));
    // The buttons reach inwards to 92 - 30 = 62 from the middle and the count to 60, so a wider
    // count would run under them.
    RoundButton(picked, On<&InfoMarket::Btn_Subtract_Click>(info), "ui/icons/minus", At({-92, 0}, {60, 60}));
    info.txtCount = Value(picked, "txtCount", Sized({120, 44}), Regular.Sized(28));
    RoundButton(picked, On<&InfoMarket::Btn_Add_Click>(info), "ui/icons/plus", At({92, 0}, {60, 60}));
    info.txtCoin = PriceTag(picked, "txtCoin", "ui/icons/coin", At({0, -58}, {220, 42})).value;
    TextButton(picked, On<&InfoMarket::Btn_Max_Click>(info), "Max", Docked(Anchor::BottomLeft, {10, 12}, {108, 64}),
               Hue::Gold);
    TextButton(picked, On<&InfoMarket::Btn_Load_Click>(info), "Sell",
               Docked(Anchor::BottomRight, {-10, 12}, {126, 64}));
    return info;
}
