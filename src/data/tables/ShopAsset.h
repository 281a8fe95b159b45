/// Everything that the shop sells. A placed building is saved as its row number, so the order of the rows is fixed.
#pragma once

#include "data/tables/BaseAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/Enums.h"

class ShopAsset;

/// The rows that the starting layout is built from.
namespace ShopRow {
constexpr int Land = 0;
constexpr int Bakery = 16;
}  // namespace ShopRow

struct ShopDataSave : SaveData {
    /// How many are built.
    int countBuild() const;
    void SetCountBuild(int value);
    void AddCountBuild(int amount);

    int exp = 0;
    int price = 0;
    int price2 = 0;
    int levelUnlock = 0;
    int levelUnlock2 = 0;
    /// How many builds the first price covers; for an animal, in each pen.
    int quantityBuild = 0;
};

/// An animal's `description` is the name of its pen.
struct ShopData : ShopDataSave {
    /// In the device's language.
    const std::string& GetName() const { return Localized(name, nameV); }
    /// What the next one costs.
    int GetPrice() const;
    /// The level at which the next one opens.
    int TierLevel() const;

    std::string nameV;
    TypeShop typeShop = TypeShop::Farms;
    Sprite spIcon;
    Template templates;

private:
    friend class ShopAsset;

    int FirstTierCount() const;

    const ShopAsset* shop_ = nullptr;
};

class ShopAsset : public BaseAsset<ShopData> {
public:
    std::string data_json;
    ListDataShop dataJson;
    /// Answers the template of the item of that name, or an empty one. The scene builder installs it.
    std::function<Template(const std::string& name)> findTemplate;
    /// The items that lack a template, each followed by a comma.
    std::string tempNull;

    /// The item of exactly that name, or none.
    ShopData* Find(std::string_view name) const;
    /// The items of a tab, by `TierLevel`.
    Rows GetListItemShop(TypeShop typeShop) const;
    /// How many of the animal's pens are built; 1 when none is.
    int GetCountBuildCage(const ShopData& animal) const;
    /// The animal that lives in the pen whose name `nameCage` contains.
    ShopData* GetAnimalsByProduct(std::string_view nameCage) const;
    /// The name of the farm building that `name` contains; empty when there is none.
    std::string GetNameCage(std::string_view name) const;
    /// Counts one tree of that fruit less.
    void DestroyOldTre(std::string_view name);

private:
    void AddAllData() override;
    void AddData(const DataShop& record, int recordIndex);
};
