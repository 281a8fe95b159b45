/*
 * Takes stock of the farm in one pass over the active objects and answers questions about
 * production and storage. Survey sorts the objects into lists, then derives from these lists which
 * products have a source and how many units are on their way. Those two tables are indexed by
 * product row and do not change afterwards, whereas the free functions read the save or the
 * product data at each call. The lists hold plain pointers and own nothing.
 */
#include "bot/Holdings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "farm/production/CageController.h"
#include "farm/production/CarController.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/FinishedProduct.h"
#include "farm/production/GarbageController.h"
#include "farm/production/GoldMineManager.h"
#include "farm/production/LandController.h"
#include "farm/production/MapLockController.h"
#include "farm/production/OldTreeController.h"
#include "farm/production/StoreManager.h"
#include "farm/world/Building.h"
#include "framework/EnumNames.h"

namespace {

template <class T>
void AddIfFound(std::vector<T*>& list, const Object& object) {
    if (T* found = object.Find<T>()) list.push_back(found);
}

std::size_t RowOf(const ProductData& product) { return static_cast<std::size_t>(product.index); }

}  // namespace

Holdings Holdings::Survey() {
    Holdings farm;
    for (Object* object : World::ActiveObjects()) {
        if (!object->Components().empty() && object->Find<GameComponent>()) farm.Note(*object);
    }
    // Must follow the loop, as it reads the finished lists.
    farm.CountProduction();
    return farm;
}

void Holdings::Note(Object& object) {
    if (auto* found = object.Find<CarController>()) truck = found;
    if (auto* found = object.Find<GoldMineManager>()) mine = found;
    // The truck, the mine and the areas are noted before the collider is asked for, so they are
    // found even when they cannot be tapped. All that follows needs a live one.
    AddIfFound(areas, object);
    const auto* collider = object.Find<Collider>();
    if (!collider || !collider->IsLive()) return;
    AddIfFound(fixtures_, object);
    AddIfFound(plots, object);
    AddIfFound(pens, object);
    AddIfFound(plants, object);
    AddIfFound(factories, object);
    if (auto* obstacle = object.Find<GarbageController>(); obstacle && !obstacle->isDestroy())
        obstacles.push_back(obstacle);
}

void Holdings::CountProduction() {
    const ProductAsset& products = *DataManager::ProductAsset();
    coming_.resize(products.list.size());
    hasSource_.resize(products.list.size());
    // A note of 0 units still records a source: the product can be made, though none is under way.
    const auto note = [this](const ProductData& product, int units) {
        hasSource_[RowOf(product)] = true;
        coming_[RowOf(product)] += units;
    };
    for (const ProductData* crop : products.GetListType(TabName::Crops)) note(*crop, 0);
    for (const LandController* plot : plots) {
        // Two plots of a crop that yields 2 add 4 units.
        if (plot->data) note(*plot->data, plot->data->cropYields);
    }
    for (const CageController* pen : pens) {
        // An empty pen is no source, and of the animals in it only what is fed adds units.
        if (AnimalsIn(*pen) > 0) note(*pen->data, FedIn(*pen));
    }
    for (const OldTreeController* plant : plants) {
        // A wilted tree neither yields nor counts as a source.
        if (plant->tree->IsActive()) note(*plant->data, plant->data->cropYields);
    }
    for (const FactoryController* factory : factories) {
        // Recipes mark what the factory is able to make; queued and finished goods then add one
        // unit apiece.
        for (const ProductData* recipe : RecipesOf(*factory)) note(*recipe, 0);
        for (const ProductData* queued : FactoryQueue::Read(factory->idBuilding)) note(*queued, 1);
        for (const ProductData* finished : factory->finishedProduct->Goods()) note(*finished, 1);
    }
}

Object& Holdings::Fixture(ObjectMouseDown kind) const {
    const auto found = std::ranges::find(fixtures_, kind, &MouseDownObject::objectMouse);
    // Fail must not return, since the next line dereferences the iterator.
    if (found == fixtures_.end()) Fail("the farm has no {}", NameOf(kind));
    return (*found)->Owner();
}

bool Holdings::CanMake(const ProductData& product) const {
    // Follows the ingredients down to products without any, for which the check over an empty list
    // is true. A product that required itself, even indirectly, would never end.
    return hasSource_[RowOf(product)] && std::ranges::all_of(product.requirements, [this](const Requirement& part) {
               return CanMake(Product(part.name));
           });
}

int Holdings::Coming(const ProductData& product) const { return coming_[RowOf(product)]; }

int AnimalsIn(const CageController& pen) { return PlayerPrefSave::GetTotalAnimal(pen.idBuilding); }

// Adds up what the save holds for each occupied slot, so an empty pen gives 0.
int FedIn(const CageController& pen) {
    int fed = 0;
    for (int slot = 0; slot < AnimalsIn(pen); ++slot) fed += PlayerPrefSave::GetAnimalEating(pen.idBuilding, slot);
    return fed;
}

std::vector<ProductData*> RecipesOf(const FactoryController& factory) {
    return DataManager::FactoryAsset()->GetAllProductFactory(factory.nameFactory);
}

int RoomIn(ObjectMouseDown store) {
    // Falls below zero if the store holds more than its maximum; Patch treats that like no room.
    return PlayerPrefSave::GetMaxStore(store) - DataManager::ProductAsset()->GetTotal(store);
}

int RoomFor(const ProductData& product) { return RoomIn(StoreManager::GetTypeStore(product)); }

float Fullness(ObjectMouseDown store) {
    // With a maximum of 50 and room for 10, this is 1 - 10 / 50 = 0.8. The maximum must not be 0.
    return 1 - static_cast<float>(RoomIn(store)) / static_cast<float>(PlayerPrefSave::GetMaxStore(store));
}

bool IsInStock(const std::vector<Requirement>& goods) {
    // Each entry is compared with the whole stock, so a product listed twice is not added up. An
    // empty list counts as in stock.
    return std::ranges::all_of(goods, [](const Requirement& part) { return Product(part.name).total() >= part.count; });
}
