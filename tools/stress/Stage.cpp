/*
 * Keeps the table of starting saves and the functions that make them. Some set level and money,
 * build a farm and then fill the stores; others follow the tutorial to a given step; the empty one
 * needs no work. Each function is a template instance, because a stage holds a plain function
 * pointer, which cannot carry values of its own.
 */
#include "stress/Stage.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "playtest/Follower.h"
#include "playtest/Furnishing.h"
#include "stress/WatchedGame.h"

namespace {

struct Means {
    int level;
    int coins;
    int diamonds;
    /// Of every product.
    int stock;
    /// In each store, on top of what it holds.
    int room;
    // Areas 0 up to this number, less one, are opened.
    int openAreas;
};

constexpr int MorePlots = 4;

void FillStores(const Means& means) {
    for (ProductData* product : DataManager::ProductAsset()->list) {
        if (product->unlocked()) product->SetTotal(means.stock);
    }
    for (const ObjectMouseDown store : {ObjectMouseDown::Silo, ObjectMouseDown::Storage}) {
        // Counted after the stock is set, so a room of 0 means stores that are exactly full.
        // SetMaxStore is given the difference: with 90 held, 20 of room and a present limit of 50,
        // that is 110 - 50 = 60.
        const int capacity = DataManager::ProductAsset()->GetTotal(store) + means.room;
        PlayerPrefSave::SetMaxStore(store, capacity - PlayerPrefSave::GetMaxStore(store));
    }
}

/// The starting farm and one of each pen, plant and factory that the level allows.
void MakeFarm(WatchedGame& game, const Means& means) {
    Tutorial::Finish();
    PlayerPrefSave::SetIsFirtOpen(false);
    PlayerPrefSave::SetLevel(means.level);
    PlayerPrefSave::SetCoin(means.coins);
    PlayerPrefSave::SetDiamond(means.diamonds);
    for (int area = 0; area < means.openAreas; ++area) PlayerPrefSave::UnLockMap(area, 1);
    game.Settle();

    const Furnishing furnishing;
    for (ShopData* item : DataManager::ShopAsset()->list) {
        const bool isProducer = item->typeShop != TypeShop::Animals && item->typeShop != TypeShop::Decorations;
        // What the starting farm already has is skipped, which keeps it to one of each.
        if (!isProducer || item->levelUnlock > means.level || item->countBuild() > 0) continue;
        const int id = furnishing.Build(*item);
        if (ShopData* animal = DataManager::ShopAsset()->GetAnimalsByProduct(item->name)) {
            // The animal is entered both in the save and in the shop's count, as
            // Books::CheckBuildCounts demands that the two agree.
            PlayerPrefSave::SetTotalAnimal(id, 1);
            animal->AddCountBuild(1);
        }
    }
    for (int plot = 0; plot < MorePlots; ++plot) furnishing.Build(*DataManager::ShopAsset()->At(ShopRow::Land));
    FillStores(means);
}

template <Means Of>
void Farm(WatchedGame& game) {
    MakeFarm(game, Of);
}

template <TutorialStep Step>
void Lesson(WatchedGame& game) {
    Follower(game.driver).FollowTo(static_cast<int>(Step), 0);
}

// The rich stage must stay first, since Rich answers the front of the list.
const std::vector<Stage> Stages{
    {"rich", Farm<Means{.level = 15, .coins = 500'000, .diamonds = 3000, .stock = 30, .room = 200, .openAreas = 3}>},
    {"empty", nullptr},
    {"level 5", Farm<Means{.level = 5, .coins = 1000, .diamonds = 50, .stock = 3, .room = 20, .openAreas = 0}>},
    {"full stores", Farm<Means{.level = 12, .coins = 20'000, .diamonds = 500, .stock = 9, .room = 0, .openAreas = 2}>},
    {"early tutorial", Lesson<TutorialStep::BuyChicken>},
    {"no money", Farm<Means{.level = 11, .coins = 0, .diamonds = 0, .stock = 0, .room = 30, .openAreas = 2}>},
    {"late tutorial", Lesson<TutorialStep::BuildLand>},
};

}  // namespace

const std::vector<Stage>& Stage::All() { return Stages; }

const Stage& Stage::Rich() { return Stages.front(); }
