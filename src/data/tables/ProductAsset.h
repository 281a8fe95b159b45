/// Every product of the farm, with its recipe, its pictures, and its stock in the save.
#pragma once

#include "data/Requirement.h"
#include "data/tables/BaseAsset.h"
#include "engine/render/Sprite.h"
#include "framework/Enums.h"

struct ProductData : SaveData {
    /// The stock.
    int total() const;
    void SetTotal(int value);
    /// A negative `amount` takes from the stock.
    void AddTotal(int amount);
    bool unlocked();
    void SetUnlocked(bool value);
    /// In the device's language.
    const std::string& GetName() const { return Localized(name, nameV); }

    /// Crops, flowers, fruit and animal goods.
    bool IsInSilo() const;
    /// Crafted goods. Materials take room in neither store.
    bool IsInStorage() const;

    /// After every write of a stock.
    static inline Signal<> stockChanged;

    std::string nameV;
    Sprite icon;
    Sprite iconLock;
    /// What a seed costs.
    int price = 0;
    /// The sale value.
    int cell = 0;
    /// Seconds to produce.
    int time = 0;
    int exp = 0;
    int cropYields = 0;
    int levelUnlock = 0;
    TabName tabName = TabName::Food;
    Sprite spStage1;
    Sprite spStage2;
    Sprite spStage3;
    std::vector<Requirement> requirements;
};

struct TabProductData : SaveData {
    std::string tabName;
    Sprite iconTab;
    std::vector<ProductData*> dataItem;
};

/// One finished good on a factory's tray.
struct ProductComplite {
    static ProductComplite FromJson(const Json& json) { return {json.Text("nameProduct", "")}; }
    std::string ToJson() const { return R"({"nameProduct":)" + Json::Quote(nameProduct) + "}"; }

    std::string nameProduct;
};

class ProductAsset : public BaseAsset<ProductData> {
public:
    std::string data_json;
    ListDataProduct lisJson;
    float mutilCoin = 0.1f;
    /// The experience for each whole `baseTimeExp` seconds of a product's time.
    float mutilExp = 0.2f;
    int baseTimeExp = 30;
    /// The products that lack an icon or a first growth stage, each followed by a comma.
    std::string tempProductNull;

    /// Ignores case and surrounding blanks. None for an unknown name, and for a product without an icon.
    ProductData* GetProductByName(std::string_view name) const;
    /// Like `GetProductByName`, for a name that must exist: throws when it does not.
    ProductData& Named(std::string_view name) const;
    /// The first product of the tab whose name contains `name`.
    ProductData* GetProduct(TabName tabName, std::string_view name) const;
    /// The locked product of the tab that opens first.
    ProductData* GetProductUnlockNext(TabName tabName) const;
    /// The unlocked products of the tab, by unlock level.
    Rows GetListType(TabName tabName) const;

    /// How full the silo or the storage is.
    int GetTotal(ObjectMouseDown kind) const;
    bool IsEnough(std::string_view name, int num) const;
    /// Adds `vl` to the stock of that material.
    void SetBaseMaterial(std::string_view name, int vl);

    /// Unlocks everything up to the farm level. A rebuild leaves only the first crop and the materials unlocked.
    void LoadItemUnlockProduct();
    /// Makes each crafted good worth the sum of its ingredients.
    void LoadCellAllProduct();
    int GetCellRequirements(const std::vector<Requirement>& requirements) const;
    int GetExpByTime(int time) const;

private:
    void AddAllData() override;
    void AddData(const DataItem& item, TabName tab, bool isFirstOfGroup);
    void FindSprites(ProductData& product);
};
