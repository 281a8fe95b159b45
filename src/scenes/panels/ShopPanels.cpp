/*
 * Builds the shop's button and drawer, and the bar of buttons for placement, as trees of objects
 * whose parts are stored in the fields of UiShop and UIMove. No goods are created here: BuildRow
 * goes to the shop as a template, next to the empty list that is to hold the rows. The button
 * hangs on the panel itself and the drawer on an animated child, so the drawer slides without
 * taking the button along.
 */
#include "scenes/panels/ShopPanels.h"

#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/ItemShop.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UiShop.h"
#include "ui/shell/ButtonTab.h"

using namespace Theme;

namespace {

// The height follows from the drawer: 264 less a padding of 26 above and below leaves 212. Change
// one of the three and another has to follow.
constexpr Vec2 RowSize{184, 212};
constexpr float DrawerHeight = 264;
/// Clear of the shop button.
constexpr float DrawerLeft = 140;
/// How far below the screen the closed drawer lies; animators/shop_drawer raises it clear of the edge.
constexpr float DrawerTravel = 350;
constexpr float DrawerPadding = 26;

// Puts the visible parts under a card inside the root. DragItemShop sits on the root but is given
// the card's rect, so a pulled card takes its icon, price and texts along while the root keeps its
// place in the list.
void BuildRow(Object& root) {
    UiRect::Of(root).SetSize(RowSize);
    ItemShop& row = root.Add<ItemShop>();
    Image& picture = Card(root, "dragRectTranform", Filling());
    Object& card = picture.Owner();
    row.icon = Icon(card, "icon", {}, At({0, -4}, {134, 116}));

    row.objUnLock = Group(card, "objUnLock");
    row.txtPrice = PriceTag(*row.objUnLock, "txtPrice", "ui/icons/coin", At(Anchor::BottomLeft, {52, 28}, {100, 28}),
                            Regular.Sized(22))
                       .value;
    row.txtExp = PriceTag(*row.objUnLock, "txtExp", "ui/icons/star", At(Anchor::BottomRight, {-44, 28}, {80, 24}),
                          Regular.Sized(18))
                     .value;

    // The cover starts 40 below the card's top, just where the name ends (6 + 34), so a locked
    // item still shows what it is.
    row.objLock = Picture(card, "objLock", "ui/card_locked", Filling({.top = 40})).Owner();
    Icon(*row.objLock, "Lock", "ui/icons/lock", At({0, 16}, {52, 52}));
    row.txtLevelLock =
        Value(*row.objLock, "txtLevelLock", Docked(Anchor::Bottom, {0, 10}, {176, 36}), Outlined.Sized(20));

    // Name and count belong to the card, not to objUnLock or objLock, so switching between those
    // two groups leaves them in place.
    row.txtName = Value(card, "txtName", Docked(Anchor::Top, {0, -6}, {178, 34}), Regular.Sized(22));
    row.txtCount = Value(card, "txtCount", Docked(Anchor::TopRight, {-8, -42}, {90, 28}),
                         Outlined.Sized(18).Aligned(Anchor::Right));

    DragItemShop& drag = root.Add<DragItemShop>();
    drag.item = row;
    drag.dragRectTranform = picture.Rect();
}

void AddTabs(UiShop& shop, Object& drawer) {
    constexpr std::pair<TypeShop, const char*> Tabs[]{{TypeShop::Farms, "ui/icons/tab_farms"},
                                                      {TypeShop::Animals, "ui/icons/tab_animals"},
                                                      {TypeShop::Factories, "ui/icons/tab_factories"},
                                                      {TypeShop::Plants, "ui/icons/tab_plants"},
                                                      {TypeShop::Decorations, "ui/icons/tab_decorations"}};
    Object& strip = TabStrip(drawer);
    for (const auto& [typeShop, icon] : Tabs) {
        ButtonTab& tab = Tab(strip, NameOf(typeShop), icon);
        tab.typeTab = TypeTab::TabShop;
        tab.typeShop = typeShop;
        shop.tabs.emplace_back(tab);
    }
}

void AddDrawer(UiShop& shop) {
    // An animator counts from where its object stands, so it gets an object of its own.
    Object& slider = Group(shop.Owner(), "anim");
    shop.anim = slider.Add<Animator>("animators/shop_drawer");
    Object& drawer = Picture(slider, "Drawer", "ui/panel", Filling()).Owner();
    // Margins run left, top, right, bottom, here from the bottom edge. The top lies 350 - 264 = 86
    // below that edge and the bottom 350 below it, which gives the height of 264.
    drawer.Get<UiRect>().Stretch({DrawerLeft, DrawerTravel - DrawerHeight, 12, -DrawerTravel}, Anchor::BottomLeft,
                                 Anchor::BottomRight);
    AddTabs(shop, drawer);

    // The view reaches above the drawer, so that it does not cut off a row that is being pulled up.
    const float headroom = DragItemShop::PullDistance;
    shop.scrollRect = ScrollList(drawer, "scrollRect",
                                 Filling({DrawerPadding, DrawerPadding - headroom, DrawerPadding, DrawerPadding}),
                                 Axis::Horizontal, 10);
    shop.scrollRect->SetOpenRim({.top = headroom});
    shop.content = shop.scrollRect->Content().Owner();
    // With the headroom the view is taller than a row (212 + headroom), so rows must sit at the
    // bottom to leave the spare height above them.
    shop.content->Get<HorizontalLayout>().alignment = Anchor::BottomLeft;
    shop.prItemShop = {"ItemShop", BuildRow};
}

void AddShopButton(UiShop& shop) {
    Object& button = PictureButton(shop.Owner(), On<&UiShop::Btn_Shop_Click>(shop), "ui/button_square",
                                   Docked(Anchor::BottomLeft, {18, 18}, {110, 110}))
                         .Owner();
    Icon(button, "Icon", "ui/icons/shop", At({0, 4}, {72, 72}));
    Text(button, "Caption", "Shop", At(Anchor::Bottom, {0, 4}, {112, 34}), Outlined.Sized(24));
    shop.noti = Badge(button, "noti").Owner();
    shop.txtCountNoti = Value(*shop.noti, "txtCountNoti", Filling(), Outlined.Sized(18));
    shop.noti->SetActive(false);
}

Button& AddBarButton(Object& bar, const Handler& handler, std::string_view icon) {
    Button& button = PictureButton(bar, handler, "ui/button_square", Sized({104, 104}));
    Icon(button.Owner(), "Icon", icon, Filling(Margins::All(21)));
    return button;
}

}  // namespace

UiShop& BuildUiShop(Object& layer) {
    UiShop& shop = AddPanel<UiShop>(layer);
    AddDrawer(shop);
    AddShopButton(shop);
    return shop;
}

UIMove& BuildUIMove(Object& layer) {
    UIMove& move = AddPanel<UIMove>(layer);
    Object& bar = Row(move.Owner(), "Bar", Docked(Anchor::Bottom, {0, 22}, {400, 104}), 20);
    PopIn(bar, *move.uIAnimation);
    Button& cancel = AddBarButton(bar, On<&UIMove::CancelHandle>(move), "ui/icons/cross");
    Button& rotate = AddBarButton(bar, On<&UIMove::RotateHandle>(move), "ui/icons/rotate");
    AddBarButton(bar, On<&UIMove::OkayHandle>(move), "ui/icons/check");
    // Set at each start of the animation, not once at build time, since the tutorial may begin or
    // end between two showings. While it runs, cancel and rotate are disabled and the check button
    // is left as it is.
    move.uIAnimation->OnStart().Connect(
        &move, [&cancel, &rotate] { cancel.interactable = rotate.interactable = !Tutorial::IsRunning(); });
    return move;
}
