/*
 * Builds the popup that shows the goods of the silo or the storage, and the popup that upgrades
 * either. One window serves both stores: it holds two sets of tabs, one shelf and one capacity
 * bar, and the storeShown signal tells it which store to picture. The builders create the widgets
 * and put them into the panel's fields; goods and upgrade needs are handed over as templates for
 * the panel to use. Pictures that depend on the store start without a sprite and get one when
 * storeShown fires.
 */
#include "scenes/panels/StorePanels.h"

#include "data/DataManager.h"
#include "scenes/panels/GrowingPanels.h"
#include "scenes/panels/TradePanels.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/InfoMarket.h"
#include "ui/panels/UISiloStorage.h"
#include "ui/panels/UiUpgradeSiloStorage.h"
#include "ui/shell/ButtonTab.h"
#include "ui/shell/DoubleTapGuard.h"
#include "ui/shell/FillProgressBar.h"

using namespace Theme;

namespace {

struct StoreTab {
    TabName name;
    const char* icon;
};

constexpr StoreTab SiloTabs[] = {{TabName::Crops, "ui/icons/tab_crops"},
                                 {TabName::OldTree, "ui/icons/tab_oldtree"},
                                 {TabName::Flower, "ui/icons/tab_flower"},
                                 {TabName::Pet, "ui/icons/tab_pet"}};
constexpr StoreTab StorageTabs[] = {{TabName::Food, "ui/icons/tab_food"},
                                    {TabName::FoodPet, "ui/icons/tab_foodpet"},
                                    {TabName::Garment, "ui/icons/tab_garment"},
                                    {TabName::Material, "ui/icons/tab_material"}};

/// The column to the right of the goods.
constexpr float SideWidth = 260;

// Used for both the upgrade column and the market info, which therefore cover the same area. The
// column starts 36 + 260 = 296 from the window's right edge; the shelf ends at 312, which leaves a
// gap of 16.
Spot SideSpot() { return Docked(Anchor::BottomRight, {-36, 34}, {SideWidth, 332}); }

// Any value other than Silo gives the storage picture.
Sprite PictureOf(ObjectMouseDown store) {
    return Sprite::Named(store == ObjectMouseDown::Silo ? "farm/fixed/silo" : "farm/fixed/storage");
}

/// Half of the tabs on each side of the title.
Object& AddTabs(Object& window, std::string name, TypeTab store, const StoreTab (&tabs)[4]) {
    const TabRows rows = FlankingTabs(window, std::move(name));
    int placed = 0;
    for (const auto& [tabName, icon] : tabs) {
        // The counter sends the first two tabs left and the other two right: for the silo, Crops
        // and OldTree, then Flower and Pet. The parameter is a reference to an array of four, so a
        // table of another length does not compile.
        ButtonTab& tab = Tab(placed++ < 2 ? rows.left : rows.right, NameOf(tabName), icon, {96, 72});
        tab.typeTab = store;
        tab.tabName = tabName;
    }
    // The object around both rows, so that the panel can switch a store's tabs as one.
    return rows.set;
}

void BuildItemProduct(Object& root) {
    auto& item = root.Add<ItemProduct>();
    root.Add<Image>(Sprite::Named("ui/card"));
    Pressable(root, On<&ItemProduct::On_Item_Click>(item));
    item.icon = Icon(root, "icon", {}, At({0, 15}, {88, 88}));
    item.txtCount = Value(root, "txtCount", Docked(Anchor::Bottom, {0, 8}, {104, 34}), Regular.Sized(28));
}

// Lays two fills over each other: the wooden one for capacity and, as its child, the green one for
// stock. The component goes on the parent of the fills and holds both, along with the two markers
// and their texts.
FillProgressBar& AddFillBar(Object& window, const Spot& spot) {
    Image& capacity = ProgressBar(window, "imgFill", spot, Hue::Gold);
    capacity.sprite = Sprite::Named("ui/bar_fill");
    capacity.color = Palette::Wood;
    Object& inside = capacity.Owner();

    auto& bar = inside.Parent()->Add<FillProgressBar>();
    bar.imgFill = capacity;
    bar.imgStock = Picture(inside, "imgStock", "ui/bar_fill_green", Filling());
    bar.imgStock->fill = Image::Fill::Rightwards;
    bar.imgStock->fillAmount = 0;
    // Both markers have no width, so each stands for one point on the bar and its text hangs to
    // one side. The count spans -212 to -12 and is aligned right, so it ends 12 before its point;
    // the upgrade text starts 8 after its own (44 - 36).
    bar.objMax = UiRect::Of(Group(inside, "objMax", At(Anchor::Left, {}, {0, 36})));
    bar.objUpgrade = UiRect::Of(Group(inside, "objUpgrade", At(Anchor::Left, {}, {0, 36})));
    bar.txtCount =
        Value(bar.objMax->Owner(), "txtCount", At({-112, 0}, {200, 36}), Outlined.Sized(26).Aligned(Anchor::Right));
    bar.txtCountUpgrade = Value(bar.objUpgrade->Owner(), "txtCountUpgrade", At({44, 0}, {72, 36}),
                                Outlined.Sized(24).Aligned(Anchor::Left).Tinted(Palette::Gold));
    return bar;
}

void AddGoods(UISiloStorage& panel, Object& window) {
    Object& shelf = Picture(window, "Shelf", "ui/card_dark", Filling({36, 48, SideWidth + 52, 112})).Owner();
    panel.content = ScrollGrid(shelf, "Goods", Filling(Margins::All(12)), {120, 136}, 10).Content().Owner();
    panel.prItemProduct = {"ItemProduct", BuildItemProduct};

    // A child of the shelf and not of the scrolled content, so it takes no cell in the grid and
    // does not scroll.
    panel.objEmpty = Group(shelf, "objEmpty");
    Icon(*panel.objEmpty, "Crate", "ui/icons/crate", At({0, 24}, {110, 110}));
    Text(*panel.objEmpty, "Caption", "Empty", At({0, -60}, {300, 40}), Regular.Sized(30));
}

/// The store itself, over the button that upgrades it.
Image& AddUpgradeColumn(UISiloStorage& panel, Object& window) {
    Object& column = Card(window, "buttUpgrade", SideSpot()).Owner();
    panel.buttUpgrade = column;
    TextButton(column, On<&UISiloStorage::Btn_Upgrade_Click>(panel), "Upgrade",
               Docked(Anchor::Bottom, {0, 16}, {228, 68}), Hue::Green, "ui/icons/arrow_up");
    // Returned without a sprite; the caller keeps the reference to change the picture with the
    // store.
    return Icon(column, "Building", {}, Filling({16, 16, 16, 94}));
}

}  // namespace

UISiloStorage& BuildUISiloStorage(Object& layer) {
    auto& panel = AddPanel<UISiloStorage>(layer);
    const PopupParts popup = Popup(panel, {}, {1020, 500}, On<&UISiloStorage::Hide>(panel));
    Object& window = popup.window;
    panel.txtTitle = popup.title;

    panel.buttonSilo = AddTabs(window, "buttonSilo", TypeTab::TabSilo, SiloTabs);
    panel.buttonStorage = AddTabs(window, "buttonStorage", TypeTab::TabStorage, StorageTabs);
    AddGoods(panel, window);
    panel.fillProgress = AddFillBar(window, Docked(Anchor::BottomLeft, {36, 46}, {672, 48}));
    Image& building = AddUpgradeColumn(panel, window);
    panel.infoMarket = BuildInfoMarket(window, SideSpot());

    Object& next = TextButton(window, On<&UISiloStorage::Btn_NextStore_Click>(panel), "Storage",
                              Docked(Anchor::TopRight, {-36, -56}, {SideWidth, 68}), Hue::Blue, "ui/icons/barn")
                       .Owner();
    // Both lookups are dereferenced at once, so the button must contain a child named "Icon" with
    // an image, and a label. Building it without an icon would break the first.
    Image& nextIcon = next.FindChild("Icon")->Get<Image>();
    Label& nextName = *next.FindBelow<Label>();
    // The button names the store it leads to, not the one on show: with the silo open it reads
    // "Storage" and shows the barn. The text is translated anew at each signal. The captured
    // references point to widgets under the window, so they must live as long as this connection.
    panel.storeShown.Connect(&window, [&building, &nextIcon, &nextName](ObjectMouseDown store) {
        const bool isSilo = store == ObjectMouseDown::Silo;
        building.sprite = PictureOf(store);
        nextIcon.sprite = Sprite::Named(isSilo ? "ui/icons/barn" : "ui/icons/silo");
        nextName.SetText(Translate(isSilo ? "Storage" : "Silo"));
    });
    return panel;
}

UiUpgradeSiloStorage& BuildUiUpgradeSiloStorage(Object& layer) {
    auto& panel = AddPanel<UiUpgradeSiloStorage>(layer);
    const PopupParts popup = Popup(panel, {}, {900, 520}, On<&UiUpgradeSiloStorage::Hide>(panel));
    Object& window = popup.window;
    panel.txtTitle = popup.title;
    popup.title.Owner().name = "txtTitle";
    popup.ribbon.SetWidth(540);

    Image& building = Icon(window, "Building", {}, Docked(Anchor::Left, {40, -14}, {236, 380}));
    panel.storeShown.Connect(&window, [&building](ObjectMouseDown store) { building.sprite = PictureOf(store); });

    // Starts at 296, which is 20 clear of the building (40 + 236), and is 900 - 296 - 44 = 560
    // wide.
    Object& offer = Group(window, "Offer", Filling({296, 64, 44, 34}));
    Text(offer, "Caption", "Capacity", Docked(Anchor::TopLeft, {4, 0}, {140, 48}),
         Regular.Sized(28).Aligned(Anchor::Left));
    panel.fillProgress = ProgressBar(offer, "fillProgress", Docked(Anchor::TopRight, {}, {410, 48}));
    panel.txtCountUpgrade = Value(panel.fillProgress->Owner(), "txtCountUpgrade", Filling(), Outlined);
    // The insets leave 14 on both sides of the row of needs: 62 is the bar's 48 plus 14, and 90
    // the button's 76 plus 14.
    panel.tfConten = Row(offer, "tfConten", Filling({0, 62, 0, 90}), 14);
    panel.itemNeed = {"ItemExpand", BuildItemExpand};
    DoubleTapGuard::Protect(TextButton(offer, On<&UiUpgradeSiloStorage::Btn_Upgrade_Click>(panel), "Upgrade",
                                       Docked(Anchor::Bottom, {}, {270, 76}), Hue::Green, "ui/icons/arrow_up"));
    return panel;
}
