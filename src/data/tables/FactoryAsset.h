/// What each factory makes.
#pragma once

#include "data/tables/BaseAsset.h"

class ProductAsset;
struct ProductData;

struct DataFactory : SaveData {
    /// In the device's language.
    const std::string& GetName() const { return Localized(name, nameV); }
    /// Those of its products that are unlocked, by unlock level.
    std::vector<ProductData*> AllProduct() const;

    std::string nameV;
    std::vector<std::string> products;

private:
    friend class FactoryAsset;

    const ProductAsset* productTable_ = nullptr;
};

class FactoryAsset : public BaseAsset<DataFactory> {
public:
    explicit FactoryAsset(const ProductAsset& products) : products_(products) {}

    std::string data_json;
    ListDataFactory lisJson;

    /// The first factory whose name contains `nameFactory`, or none.
    DataFactory* Find(std::string_view nameFactory) const;
    std::vector<ProductData*> GetAllProductFactory(std::string_view nameFactory) const;
    /// Gives the player the ingredients of the factory's first product.
    void SetFullRequiment(std::string_view nameFactory);

private:
    void AddAllData() override;

    const ProductAsset& products_;
};
