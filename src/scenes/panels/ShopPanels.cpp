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

constexpr Vec2 RowSize{184, 212};
constexpr float DrawerHeight = 264;
/// Clear of the shop button.
constexpr float DrawerLeft = 140;
/// How far below the screen the closed drawer lies; animators/shop_drawer raises it clear of the edge.
constexpr float DrawerTravel = 350;
constexpr float DrawerPadding = 26;

void BuildRow(Object& root) {
    UiRect::Of(root).SetSize(RowSize);
    ItemShop& row = root.Add<ItemShop>();
    Image& picture = Card(root, "dragRectTranform", Filling());
    Object& card = picture.Owner();
    row.icon = Icon(card, "icon", "", At({0, 2}, {140, 122}));

    row.objUnLock = Group(card, "objUnLock");
    row.txtPrice = PriceTag(*row.objUnLock, "txtPrice", "ui/icons/coin", At(Anchor::BottomLeft, {52, 28}, {100, 28}),
                            Body.Sized(22))
                       .value;
    row.txtExp = PriceTag(*row.objUnLock, "txtExp", "ui/icons/star", At(Anchor::BottomRight, {-44, 28}, {80, 24}),
                          Body.Sized(18))
                     .value;

    row.objLock = Picture(card, "objLock", "ui/card_locked", Filling()).Owner();
    Icon(*row.objLock, "Lock", "ui/icons/lock", At({0, 2}, {52, 52}));
    row.txtLevelLock =
        Value(*row.objLock, "txtLevelLock", Docked(Anchor::Bottom, {0, 10}, {176, 36}), Outlined.Sized(20));

    row.txtName = Value(card, "txtName", Docked(Anchor::Top, {0, -6}, {178, 34}), Outlined.Sized(22));
    row.txtCount = Value(card, "txtCount", Docked(Anchor::BottomRight, {-8, 44}, {90, 28}),
                         Outlined.Sized(20).Aligned(Anchor::Right));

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
        const TabParts parts = Tab(strip, {.name = std::string(NameOf(typeShop))}, icon);
        ButtonTab& tab = parts.button.Owner().Add<ButtonTab>();
        tab.typeTab = TypeTab::TabShop;
        tab.typeShop = typeShop;
        tab.select = parts.select;
        tab.noti = parts.noti;
        parts.button.clicked.Connect(&tab, &ButtonTab::OnClick);
        shop.tabs.emplace_back(tab);
    }
}

void AddDrawer(UiShop& shop) {
    // An animator counts from where its object stands, so it gets an object of its own.
    Object& slider = Group(shop.Owner(), "anim");
    shop.anim = slider.Add<Animator>("animators/shop_drawer");
    Object& drawer = Picture(slider, "Drawer", "ui/panel", Filling()).Owner();
    drawer.Get<UiRect>().Stretch({DrawerLeft, DrawerTravel - DrawerHeight, 12, -DrawerTravel}, Anchor::BottomLeft,
                                 Anchor::BottomRight);

    // The view reaches above the drawer, so that it does not cut off a row that is being pulled up.
    const float headroom = DragItemShop::PullDistance;
    shop.scrollRect = ScrollList(drawer, "scrollRect",
                                 Filling({DrawerPadding, DrawerPadding - headroom, DrawerPadding, DrawerPadding}),
                                 Axis::Horizontal, 10);
    shop.content = shop.scrollRect->Content().Owner();
    shop.content->Get<HorizontalLayout>().alignment = Anchor::BottomLeft;
    shop.prItemShop = {"ItemShop", BuildRow};
    AddTabs(shop, drawer);
}

void AddShopButton(UiShop& shop) {
    Object& button = PictureButton(shop.Owner(), On<&UiShop::Btn_Shop_Click>(shop), "ui/button_square",
                                   Docked(Anchor::BottomLeft, {18, 18}, {110, 110}))
                         .Owner();
    Icon(button, "Icon", "ui/icons/shop", At({0, 4}, {72, 72}));
    Text(button, "Caption", "Shop", At(Anchor::Bottom, {0, 4}, {124, 34}), Outlined.Sized(24));
    shop.noti = Badge(button, "noti").Owner();
    shop.txtCountNoti = Value(*shop.noti, "txtCountNoti", Filling(), Outlined.Sized(18));
    shop.noti->SetActive(false);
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
    Object& bar = Picture(move.Owner(), "Bar", "ui/panel", Docked(Anchor::Bottom, {0, 16}, {420, 140})).Owner();
    PopIn(bar, *move.uIAnimation);
    const Vec2 size{112, 80};
    Button& cancel =
        TextButton(bar, On<&UIMove::CancelHandle>(move), "", At({-122, 0}, size), Hue::Red, "ui/icons/cross");
    Button& rotate =
        TextButton(bar, On<&UIMove::RotateHandle>(move), "", At({0, 0}, size), Hue::Gold, "ui/icons/rotate");
    TextButton(bar, On<&UIMove::OkayHandle>(move), "", At({122, 0}, size), Hue::Green, "ui/icons/check");
    move.uIAnimation->OnStart().Connect(
        &move, [&cancel, &rotate] { cancel.interactable = rotate.interactable = !Tutorial::IsRunning(); });
    return move;
}
