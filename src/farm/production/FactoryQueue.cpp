/*
 * Maps a factory's queue to numbered slots in the save, each holding a row of the product table or
 * -1. `Read` and `Write` together close gaps: products in slots 0 and 2 are read as a list of two
 * and written back to 0 and 1.
 */
#include "farm/production/FactoryQueue.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "engine/base/Log.h"

namespace FactoryQueue {

namespace {

constexpr int FreeSlots = 2;
constexpr int EmptySlot = -1;

// At most 5, so that two free slots and the bought ones never exceed `MaxSlots`, whatever the save
// holds.
int Level(int idFactory) { return std::clamp(PlayerPrefSave::GetLevelFactory(idFactory), 0, MaxSlots - FreeSlots); }

}  // namespace

int Capacity(int idFactory) { return FreeSlots + Level(idFactory); }

void AddSlot(int idFactory) { PlayerPrefSave::SetLevelFactory(idFactory, Level(idFactory) + 1); }

ProductData* At(int idFactory, int slot) {
    return DataManager::ProductAsset()->At(PlayerPrefSave::GetProductFactory(idFactory, slot));
}

std::vector<ProductData*> Read(int idFactory) {
    std::vector<ProductData*> products;
    for (int slot = 0; slot < Capacity(idFactory); ++slot) {
        // An empty slot and a lost product both give null here; the stored row tells them apart,
        // and only the lost one is logged.
        if (ProductData* product = At(idFactory, slot)) {
            products.push_back(product);
        } else if (const int row = PlayerPrefSave::GetProductFactory(idFactory, slot); row != EmptySlot) {
            Log::Warning("Factory {} drops slot {}: the product table has no row {}", idFactory, slot, row);
        }
    }
    return products;
}

void Write(int idFactory, const std::vector<ProductData*>& products) {
    int slot = 0;
    for (const ProductData* product : products) PlayerPrefSave::SetProductFactory(idFactory, slot++, product->index);
    while (slot < MaxSlots) PlayerPrefSave::SetProductFactory(idFactory, slot++, EmptySlot);
}

}  // namespace FactoryQueue
