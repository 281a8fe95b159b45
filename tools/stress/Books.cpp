/*
 * Takes stock of a saved farm, and checks that the save agrees with itself and with the farm on
 * screen. Every entry goes into two tallies, one by thing and one by place, so that goods or coins
 * that only change places leave the first tally as it was. For this, what is under way or still
 * owed counts as if it were already held. The checks do not use the tallies: each reads the state
 * afresh and fails at the first contradiction.
 */
#include "stress/Books.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/GarbageController.h"
#include "farm/world/BaseBuilding.h"
#include "farm/world/Building.h"
#include "farm/world/LayoutSave.h"
#include "framework/helpers/JsonHelper.h"
#include "scenes/farm/FarmMap.h"

namespace {

constexpr const char* Coins = "coins";
constexpr const char* Diamonds = "diamonds";
constexpr const char* Experience = "experience";

// Five coins on the truck add 5 to "coins" and 5 to "truck". A place sums whatever lies in it,
// even things of different kinds.
void Enter(Books& books, const std::string& place, const std::string& thing, std::int64_t count = 1) {
    books.holdings[thing] += count;
    books.places[place] += count;
}

/// For what is its own place.
void EnterCount(Books& books, const std::string& thing, std::int64_t count) { Enter(books, thing, thing, count); }

bool IsStoredFlag(std::string_view key) { return Prefs::GetInt(key) == 1; }

const ShopData& RowOfBuilding(int id) {
    const ShopData* row = DataManager::ShopAsset()->At(PlayerPrefSave::GetTypeObject(id));
    if (!row) Fail("building {} is of no row of the shop", id);
    return *row;
}

/// What the levels reached so far have taken of the experience. A level-up only moves experience into the level.
std::int64_t ExperienceInLevels() {
    LevelAsset& levels = *DataManager::LevelAsset();
    const int level = PlayerPrefSave::Level();
    levels.NextDataLevel();
    // Level n is left for its row's experience; a level past the last row costs what that row does.
    const int rows = levels.Count();
    std::int64_t taken = 0;
    // Starts at row 1, as the first level is 1. With rows of 10, 20 and 30, level 2 has taken 20;
    // level 5 has taken 20 + 30, and twice 30 for the two levels past the table.
    for (int row = 1; row < std::min(level, rows); ++row) taken += levels.At(row)->exp;
    if (level > rows && rows > 0) taken += std::int64_t{level - rows} * levels.At(rows - 1)->exp;
    return taken;
}

void EnterPlayer(Books& books) {
    EnterCount(books, Coins, PlayerPrefSave::Coin());
    EnterCount(books, Diamonds, PlayerPrefSave::Diamond());
    // The experience within the level falls at a level-up. Adding what the levels have taken keeps
    // the total steady.
    EnterCount(books, Experience, PlayerPrefSave::ExpLevel() + ExperienceInLevels());
    EnterCount(books, "levels", PlayerPrefSave::Level());
    // The stored value is the row of a reward not yet collected, and -1 stands for none. Its coins
    // and diamonds are entered under the same names as those in hand, so collecting them changes
    // only the place.
    if (const DataLevel* reward = DataManager::LevelAsset()->At(Prefs::GetInt("levelRewardOwed", -1))) {
        Enter(books, "level reward", Coins, reward->coin);
        Enter(books, "level reward", Diamonds, reward->gem);
    }
    for (const ProductData* product : DataManager::ProductAsset()->list) {
        // The thing is the product's name in either case; only the place depends on the tab.
        Enter(books, product->tabName == TabName::Material ? "materials" : "stock", product->name, product->total());
    }
    for (const ObjectMouseDown store : {ObjectMouseDown::Silo, ObjectMouseDown::Storage}) {
        EnterCount(books, "room in the stores", PlayerPrefSave::GetMaxStore(store));
    }
    for (int area = 0; area < std::ssize(FarmMap::Get().areas); ++area) {
        EnterCount(books, "open areas", PlayerPrefSave::GetLockMap(area));
    }
    // The wins of all four keys go into one count.
    for (const char* key : {"LevelMiniGamev1", "LevelMiniGamev2", "LevelMiniGamev3", "LevelMiniGame3"}) {
        EnterCount(books, Books::MiniGameWins, Prefs::GetInt(key));
    }
}

void EnterFactory(Books& books, int id) {
    EnterCount(books, "bought queue slots", PlayerPrefSave::GetLevelFactory(id));
    for (const ProductData* product : FactoryQueue::Read(id)) Enter(books, "queues", product->name);
    // A factory without a saved tray is read as an empty object.
    const std::string tray = Prefs::GetString(fmt::format("listComplite{}", id), "{}");
    for (const ProductComplite& good : JsonHelper::FromJson<ProductComplite>(tray)) {
        Enter(books, "trays", good.nameProduct);
    }
}

void EnterBuilding(Books& books, int id) {
    const ShopData& row = RowOfBuilding(id);
    Enter(books, "buildings", row.name);
    if (row.typeShop == TypeShop::Factories) EnterFactory(books, id);
    // A growing crop is entered as the coins its seed costs, so planting moves coins into the
    // ground instead of losing them. A plot or building without a known seed enters nothing.
    if (const ProductData* crop = DataManager::ProductAsset()->GetProductByName(PlayerPrefSave::GetSeed(id))) {
        Enter(books, "seed in the ground", Coins, crop->price);
    }
    for (int slot = 0; slot < PlayerPrefSave::GetTotalAnimal(id); ++slot) {
        Enter(books, "animals", "animals in a " + row.name);
        EnterCount(books, "fed animals", PlayerPrefSave::GetAnimalEating(id, slot));
    }
}

void EnterTrade(Books& books) {
    // The flags decide whether the amounts are owed; without one of them the stored numbers are
    // ignored. Either flag is enough for the truck, while the ship has just one.
    if (IsStoredFlag("isRun") || IsStoredFlag("isClick")) {
        Enter(books, "truck", Coins, Prefs::GetInt("coinOrder"));
        Enter(books, "truck", Experience, Prefs::GetInt("expOrder"));
    }
    if (IsStoredFlag("isRun_shipShip")) {
        Enter(books, "ship", Coins, Prefs::GetInt("coinOrder_shipShip"));
        Enter(books, "ship", Experience, Prefs::GetInt("expOrder_shipShip"));
    }
    for (const DataMarket* slot : DataManager::MarketAsset()->listSell) {
        EnterCount(books, "market slots", slot->unlocked());
        // Goods on sale keep their product's name, so that offering them moves them out of stock
        // without changing the total.
        if (!slot->nameProduct().empty()) Enter(books, "on sale", slot->nameProduct(), slot->countProduct());
    }
}

void EnterMine(Books& books) {
    // The condition counts as 0 or 1, so a run with both flags set is still one run.
    EnterCount(books, "runs of the mine", IsStoredFlag("isExploiting") || IsStoredFlag("timeisCompletegold_mine"));
    const GameConfig& config = *DataManager::GameConfig();
    // The gift is owed from the unlocking level on, until this flag is stored as 1.
    if (PlayerPrefSave::Level() < config.LevelUnlockGoldMine || IsStoredFlag("isNewUnlock_goldMine")) return;
    // Two of gunpowder to each hammer: a setting of 5 gives 10 and 5. The product is computed in
    // 64 bits.
    Enter(books, "opening gift", ProductName::Gunpowder, 2 * std::int64_t{config.numMaterialGoldmine});
    Enter(books, "opening gift", ProductName::Hammer, config.numMaterialGoldmine);
}

/// What a clearing that was cut short by leaving the farm still owes: the next farm gives it.
void EnterClearings(Books& books) {
    const auto enter = [&books](const std::string& key, std::string_view obstacle) {
        if (!GarbageController::IsOwed(key)) return;
        Enter(books, "clearings", Experience, DataManager::GameConfig()->expGarbage);
        // Some obstacles yield no material and leave only the experience.
        if (const char* material = GarbageController::YieldOf(obstacle)) Enter(books, "clearings", material);
    };
    const FarmMap& map = FarmMap::Get();
    for (const MapFixture& loose : map.obstacles)
        enter(GarbageController::LooseKey(loose.name, loose.area.position), loose.name);
    for (int area = 0; area < std::ssize(map.areas); ++area) {
        const std::vector<MapFixture>& obstacles = map.areas[area].obstacles;
        for (int index = 0; index < std::ssize(obstacles); ++index) {
            // An obstacle in an area is known by its position in the lists, unlike a loose one,
            // which is known by name and place. Reordering the map's lists would therefore tie a
            // saved debt to another obstacle.
            enter(GarbageController::AreaKey(area, index), obstacles[index].name);
        }
    }
}

}  // namespace

Books Books::Read() {
    Books books;
    EnterPlayer(books);
    for (const int id : LayoutSave::Ids()) EnterBuilding(books, id);
    EnterTrade(books);
    EnterMine(books);
    EnterClearings(books);
    return books;
}

// Reads the stored numbers directly, so that a negative one is reported under its own key.
void Books::CheckBalances() {
    const auto check = [](const std::string& key) {
        if (Prefs::GetInt(key) < 0) Fail("{} is {}", key, Prefs::GetInt(key));
    };
    for (const char* key : {"Coin", "Diamond", "ExpLevel"}) check(key);
    for (const ProductData* product : DataManager::ProductAsset()->list) check("totalProduct" + product->name);
}

void Books::CheckBuildCounts() {
    Tally saved;
    for (const int id : LayoutSave::Ids()) {
        const std::string& name = RowOfBuilding(id).name;
        ++saved[name];
        // Animals have a row of their own in the shop: a building with three adds 1 to its own row
        // and 3 to theirs.
        if (const ShopData* animal = DataManager::ShopAsset()->GetAnimalsByProduct(name)) {
            saved[animal->name] += PlayerPrefSave::GetTotalAnimal(id);
        }
    }
    for (const ShopData* row : DataManager::ShopAsset()->list) {
        // A row with nothing on the farm reads as 0, so the shop must then count none as well.
        if (row->countBuild() == saved[row->name]) continue;
        Fail("the shop counts {} of {}, but the farm has {}", row->countBuild(), row->name, saved[row->name]);
    }
}

void Books::CheckBuildingsStand() {
    std::map<int, int> standing;
    for (const BaseBuilding* building : World::FindAll<BaseBuilding>()) {
        // A building that is not placed adds 0, so one still being moved about does not count as
        // standing.
        standing[building->idBuilding] += building->Owner().Get<Building>().placed;
    }
    for (const int id : LayoutSave::Ids()) {
        // Catches both a saved building that is missing, at 0, and one that was created twice.
        // Only saved ids are examined, so a building that stands without being in the save goes
        // unreported.
        if (standing[id] != 1) Fail("building {} stands on the farm {} times", id, standing[id]);
    }
}
