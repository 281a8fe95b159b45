/// What stands on the farm at one moment, and what the save says of it.
#pragma once

#include <vector>

#include "data/DataManager.h"

class BaseBuilding;
class CageController;
class CarController;
class FactoryController;
class GarbageController;
class GoldMineManager;
class LandController;
class MapLockController;
class MouseDownObject;
class OldTreeController;

struct Holdings {
    /// Looks the farm over. The result holds until something is built or cleared, or the farm is left.
    static Holdings Survey();

    /// A fixed building.
    Object& Fixture(ObjectMouseDown kind) const;
    /// Whether the farm has what makes the product and all its ingredients.
    bool CanMake(const ProductData& product) const;
    /// The units that are growing, queued or waiting to be collected.
    int Coming(const ProductData& product) const;

    std::vector<LandController*> plots;
    std::vector<CageController*> pens;
    std::vector<OldTreeController*> plants;
    std::vector<FactoryController*> factories;
    /// Those that can be cleared.
    std::vector<GarbageController*> obstacles;
    std::vector<MapLockController*> areas;
    CarController* truck = nullptr;
    GoldMineManager* mine = nullptr;

private:
    void Note(Object& object);
    void CountProduction();

    std::vector<MouseDownObject*> fixtures_;
    // By product row.
    std::vector<int> coming_;
    std::vector<bool> hasSource_;
};

inline ProductData& Product(std::string_view name) { return DataManager::ProductAsset()->Named(name); }
inline const GameConfig& Config() { return *DataManager::GameConfig(); }

int AnimalsIn(const CageController& pen);
int FedIn(const CageController& pen);
std::vector<ProductData*> RecipesOf(const FactoryController& factory);

int RoomIn(ObjectMouseDown store);
/// The room in the store that takes this product.
int RoomFor(const ProductData& product);
/// From 0 for an empty store to 1 for a full one.
float Fullness(ObjectMouseDown store);
bool IsInStock(const std::vector<Requirement>& goods);
