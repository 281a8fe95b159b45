/*
 * Spends what the farm has earned: on buildings, animals and ornaments, on larger stores, on
 * clearing obstacles and on new land, and it collects achievement rewards. Each chore first
 * decides from the save and the survey whether it is worthwhile, and answers false before it
 * touches anything. Once it acts, it remembers or names a value in the game's state and waits for
 * that to change, so success is judged by the result and not by the gestures. Purchases of shop
 * goods and land leave aside the coins for a full sowing.
 */
#include "bot/Chores.h"
#include "data/ProductName.h"
#include "data/tables/Names.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Tilemap.h"
#include "farm/production/CageController.h"
#include "farm/production/GarbageController.h"
#include "farm/production/MapLockController.h"
#include "farm/world/Building.h"
#include "farm/world/PlacementGrid.h"
#include "framework/EnumNames.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/ItemExpand.h"
#include "ui/panels/ItemShop.h"
#include "ui/panels/UIAchievement.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UISiloStorage.h"
#include "ui/panels/UiExpand.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiUpgradeSiloStorage.h"

namespace {

// The cells around which the plots, and all else, are built.
constexpr Vec2i FieldCell{2, 2};
constexpr Vec2i YardCell{14, 8};
/// No free cell is further from either.
constexpr int FarmReach = 36;
/// A store is upgraded from this fullness on, and diamonds make up for so many missing materials.
constexpr float Tight = 0.7f;
constexpr int MostMaterialsBought = 3;
/// Only a player who is rich buys an ornament.
constexpr int OrnamentShare = 4;

// The length in cells of the square an item is given. It is taken from the kind of item, so a new
// kind that is larger than a pen needs a case here.
int SideOf(const ShopData& item) {
    constexpr int PenSide = 4;
    constexpr int FactorySide = 3;
    constexpr int PlotSide = 2;
    // No ornament is larger than a factory.
    if (item.typeShop == TypeShop::Factories || item.typeShop == TypeShop::Decorations) return FactorySide;
    return item.typeShop == TypeShop::Plants || item.index == ShopRow::Land ? PlotSide : PenSide;
}

/// The free place for the item that is nearest to its kind, as the middle of its front cell.
std::optional<Vec2> SiteFor(const ShopData& item) {
    const PlacementGrid& ground = PlacementGrid::Current();
    const bool isPlot = item.index == ShopRow::Land;
    const Vec2i home = isPlot ? FieldCell : YardCell;
    const int side = SideOf(item);
    // Plots lie edge to edge. Anything taller keeps a lane around it, so as to hide nothing.
    const int lane = isPlot || item.typeShop == TypeShop::Plants ? 0 : 1;
    // Steps of 2 keep new plots in line with the first. The reach is even, so the scan also meets
    // the home cell itself.
    const int step = isPlot ? side : 1;
    std::optional<Vec2i> best;
    for (int y = -FarmReach; y <= FarmReach; y += step) {
        for (int x = -FarmReach; x <= FarmReach; x += step) {
            const Vec2i cell = home + Vec2i{x, y};
            // Cells that are no nearer are dropped before the dearer tests of the ground. Among
            // equals the first one found stays.
            if (best && Distance(Vec2{cell}, Vec2{home}) >= Distance(Vec2{*best}, Vec2{home})) continue;
            // A factory asks for 4 by 4 free cells, though it is given 3 by 3.
            if (!ground.CanTakeArea({cell, Vec2i{side + lane}})) continue;
            // Free ground may still have something picked in front of it, so the cell in the
            // middle of the item is probed too: offset 1 for a side of 3, and 2 for a side of 4.
            if (!Physics::Pick(ground.GetPosCell(cell.x + side / 2, cell.y + side / 2))) best = cell;
        }
    }
    return best ? std::optional(ground.GetPosCell(best->x, best->y)) : std::nullopt;
}

std::optional<Vec2> PenFor(const ShopData& animal, const Holdings& farm) {
    for (const CageController* pen : farm.pens) {
        // A pen suits an animal if its object name contains the animal's description, and if it
        // has fewer animals than places.
        if (Names::Contains(pen->Owner().name, animal.description) && AnimalsIn(*pen) < std::ssize(pen->listAnimal))
            return MiddleOf(*pen);
    }
    return {};
}

/// What the shop offers: first what the farm has none of, and the cheaper before the dearer.
std::vector<ShopData*> WishList() {
    std::vector<ShopData*> items = DataManager::ShopAsset()->Where([](const ShopData& item) {
        return ItemShop::IsOnOffer(item) && (item.typeShop != TypeShop::Decorations || item.countBuild() == 0);
    });
    std::ranges::stable_sort(items, {}, [](const ShopData* item) {
        constexpr int NoveltyWorth = 8;
        const bool isOrnament = item->typeShop == TypeShop::Decorations;
        // Ornaments come last whatever they cost. Within a group, the price of something not yet
        // owned is divided by 8: a new building for 800 counts as 100 and goes before another of a
        // known kind for 150.
        return std::pair{isOrnament, item->GetPrice() / (item->countBuild() == 0 ? NoveltyWorth : 1)};
    });
    return items;
}

void Buy(Hands& hands, const ShopData& item, Vec2 place) {
    UiShop& shop = *Panels().uiShop;
    // Taken before the purchase, for the comparison at the end.
    const int owned = item.countBuild();
    hands.Think();
    // Must come before the shop is opened, because Carry drags to the place but does not pan.
    hands.PanTo(place);
    hands.Click(shop, "Btn_Shop_Click");
    hands.Click(shop, NameOf(item.typeShop));
    hands.Think();
    for (Object* row : shop.content->Children()) {
        // The row is recognised by the address of its data, not by name. If none matches, nothing
        // is dragged, and the waits below end in a Miss.
        if (row->IsActive() && &row->Get<ItemShop>().Data() == &item) hands.Carry(*row, {place});
    }
    // A building has to be confirmed after it is dropped; an animal goes straight into its pen.
    if (item.typeShop != TypeShop::Animals) hands.Click(*Panels().uIMove, "OkayHandle");
    hands.Expect("a new " + item.name, [&] { return item.countBuild() > owned; });
}

int Missing(const std::vector<Requirement>& materials) {
    int count = 0;
    // A surplus of one material does not make up for another: needing 5 and 5 with 3 and 9 in
    // stock leaves 2 missing.
    for (const Requirement& material : materials) count += std::max(material.count - Product(material.name).total(), 0);
    return count;
}

bool IsAffordable(const std::vector<Requirement>& materials) {
    // Reckons one diamond for each missing unit. With 2 diamonds, 2 units may be missing; with 50,
    // still only 3.
    return Missing(materials) <= std::min(MostMaterialsBought, PlayerPrefSave::Diamond());
}

void BuyMissing(Hands& hands, Panel& panel) {
    hands.Expect("the price", [&] { return panel.IsOpen(); });
    // The parts are gathered first and clicked afterwards, so that no click happens during the
    // walk through the tree.
    std::vector<ItemExpand*> parts;
    panel.Owner().ForEachInTree([&](const Object& object) {
        if (auto* part = object.Find<ItemExpand>(); part && object.IsActiveInScene()) parts.push_back(part);
    });
    for (const ItemExpand* part : parts) {
        if (!part->isNough()) hands.Click(*part->btnDiamod);
    }
}

/// The tools that are not for obstacles: those for wilted trees, the next area and the mine.
int ToolsKept(const std::string& tool) {
    // Materials for land are kept back for one area. Saws are held at every level, and other tools
    // only once the mine is unlocked.
    if (std::ranges::count(Config().nameItemExpand, tool) > 0) return Config().countMaterialMap();
    return tool == ProductName::Saw || PlayerPrefSave::Level() >= Config().LevelUnlockGoldMine
               ? Config().numMaterialGoldmine
               : 0;
}

}  // namespace

int CoinsToSpend(const Holdings& farm) {
    // Takes the last crop in the list as the dearest, so the list must be in order of price and
    // not empty. With 500 coins, a seed for 10 and 12 plots, 380 are left to spend. The result may
    // be negative.
    const int dearestSeed = DataManager::ProductAsset()->GetListType(TabName::Crops).back()->price;
    return PlayerPrefSave::Coin() - dearestSeed * static_cast<int>(farm.plots.size());
}

bool BuyFromShop(const Turn& turn) {
    for (const ShopData* item : WishList()) {
        const int share = item->typeShop == TypeShop::Decorations ? OrnamentShare : 1;
        const bool isAnimal = item->typeShop == TypeShop::Animals;
        // An animal without a free place is passed over, so that it does not hold up the wishes
        // behind it.
        if (isAnimal && !PenFor(*item, turn.farm)) continue;
        // It saves up for its first wish.
        if (item->GetPrice() * share > CoinsToSpend(turn.farm)) return false;
        const std::optional<Vec2> place = isAnimal ? PenFor(*item, turn.farm) : SiteFor(*item);
        // Lack of a site ends the chore as lack of coins does; later wishes are not tried in its
        // place.
        if (!place) return false;
        Buy(turn.hands, *item, *place);
        return true;
    }
    return false;
}

bool UpgradeStore(const Turn& turn) {
    for (const ObjectMouseDown store : {ObjectMouseDown::Silo, ObjectMouseDown::Storage}) {
        const auto& materials =
            store == ObjectMouseDown::Silo ? Config().listMaterialSilo : Config().listMaterialStorage;
        // A store that is not full enough or too dear is skipped, so the second one still gets its
        // turn.
        if (Fullness(store) < Tight || !IsAffordable(materials)) continue;
        const int level = PlayerPrefSave::GetLevelStore(store);
        turn.hands.Think();
        turn.hands.Tap(turn.farm.Fixture(store));
        turn.hands.Click(*Panels().uISiloStorage, "Btn_Upgrade_Click");
        // The missing materials are bought before the button is pressed, since the upgrade uses
        // them up.
        BuyMissing(turn.hands, *Panels().uIUpgradeSiloStorage);
        turn.hands.Click(*Panels().uIUpgradeSiloStorage, "Btn_Upgrade_Click");
        turn.hands.Expect("the upgrade", [&] { return PlayerPrefSave::GetLevelStore(store) > level; });
        return true;
    }
    return false;
}

bool ClearObstacle(const Turn& turn) {
    GarbageController* nearest = nullptr;
    const Vec2 yard = PlacementGrid::Current().GetPosCell(FieldCell.x, FieldCell.y);
    for (GarbageController* obstacle : turn.farm.obstacles) {
        const std::string tool = GarbageController::ToolFor(obstacle->Owner().name);
        // Strictly more than the reserve is needed: with 5 kept, the sixth tool is the first that
        // may be used.
        if (Product(tool).total() <= ToolsKept(tool)) continue;
        if (nearest && Distance(MiddleOf(*obstacle), yard) >= Distance(MiddleOf(*nearest), yard)) continue;
        // Tested last, as it may probe many spots. A hidden obstacle does not replace the nearest
        // one found so far.
        if (ExposedSpot(obstacle->Owner())) nearest = obstacle;
    }
    if (!nearest) return false;
    // Clearing may destroy the obstacle while the wait below still asks for it.
    const Handle<GarbageController> obstacle = nearest;
    turn.hands.Think();
    turn.hands.Tap(obstacle->Owner());
    UsePicker(turn.hands, 0, {MiddleOf(*obstacle)});
    turn.hands.Expect("the obstacle to go", [&] { return !obstacle || obstacle->isDestroy(); });
    return true;
}

bool OpenArea(const Turn& turn) {
    const auto isOpen = [](const MapLockController* area) { return PlayerPrefSave::GetLockMap(area->MapId()); };
    const auto next = std::ranges::find_if_not(turn.farm.areas, isOpen);
    std::vector<Requirement> materials;
    // An area takes the same number of each material.
    for (const std::string& name : Config().nameItemExpand) materials.push_back({name, Config().countMaterialMap()});
    // The check for the end comes first; once past it, `next` may be dereferenced. Areas are
    // opened in the order in which the survey met them.
    if (next == turn.farm.areas.end() || !IsAffordable(materials)) return false;
    // Land is worth its price once the farm is cramped, or the price is small change.
    const int coins = CoinsToSpend(turn.farm);
    const ShopData& pen = *DataManager::ShopAsset()->Find("Henhouse");
    // At a price of 1000, below 1000 coins nothing happens, and from 2000 on the area is bought in
    // any case. In between, it is bought only if no site for a henhouse is left, and only then is
    // the costly search for one made.
    if (coins < Config().coinMap() || (coins < 2 * Config().coinMap() && SiteFor(pen))) return false;

    turn.hands.Think();
    turn.hands.Tap((*next)->box->Owner());
    BuyMissing(turn.hands, *Panels().uiExpand);
    turn.hands.Click(*Panels().uiExpand, "Btn_Expand_Click");
    turn.hands.Expect("the area to open", [&] { return isOpen(*next); });
    return true;
}

bool ClaimAchievement(const Turn& turn) {
    const auto isReached = [](const AchievementData& row) { return row.countAchire() >= row.maxAchire(); };
    // Without a reached row there would be nothing to claim, and the wait for the button would end
    // in a Miss.
    if (PlayerPrefSave::Level() < Config().LevelUnlockAchie || !DataManager::AchievementAsset()->First(isReached))
        return false;
    const int diamonds = PlayerPrefSave::Diamond();
    turn.hands.Think();
    turn.hands.Tap(turn.farm.Fixture(ObjectMouseDown::MainHouse));
    turn.hands.Click(*Panels().uIAchievement, "Btn_Claim_Click");
    // The reward is in diamonds, so a higher count shows that the claim went through.
    turn.hands.Expect("the reward", [&] { return PlayerPrefSave::Diamond() > diamonds; });
    return true;
}
