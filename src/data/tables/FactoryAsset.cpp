/*
 * Builds the factory rows from JSON text and looks up each factory's product names in the product
 * table on every request, so an answer follows the unlocks of that moment. AddAllData gives each
 * row its pointer to that table, which AllProduct needs; a row made elsewhere lacks it.
 * GetAllProductFactory and SetFullRequiment both go through Find.
 */
#include "data/tables/FactoryAsset.h"

#include "data/tables/Names.h"
#include "data/tables/ProductAsset.h"

std::vector<ProductData*> DataFactory::AllProduct() const {
    std::vector<ProductData*> unlocked;
    for (const std::string& listed : products) {
        const auto isListed = [&](ProductData& row) { return Names::Same(row.name, listed) && row.unlocked(); };
        if (ProductData* product = productTable_->First(isListed)) unlocked.push_back(product);
    }
    // The sort is stable, so products of one unlock level keep the order in which the factory
    // lists them.
    ProductAsset::SortBy(unlocked, [](const ProductData& product) { return product.levelUnlock; });
    return unlocked;
}

DataFactory* FactoryAsset::Find(std::string_view nameFactory) const {
    // Part of a name is enough, and row order decides: "mill" would match a "Windmill" that stands
    // before "Mill". An empty name matches the first row.
    return First([nameFactory](const DataFactory& row) { return Names::Contains(row.name, nameFactory); });
}

std::vector<ProductData*> FactoryAsset::GetAllProductFactory(std::string_view nameFactory) const {
    const DataFactory* factory = Find(nameFactory);
    if (!factory) Fail("There is no factory \"{}\": add it to tables/factories.json", nameFactory);
    return factory->AllProduct();
}

void FactoryAsset::SetFullRequiment(std::string_view nameFactory) {
    const std::vector<ProductData*> products = GetAllProductFactory(nameFactory);
    if (products.empty()) return;
    // The front product has the lowest unlock level of those unlocked.
    for (const auto& [name, count] : products.front()->requirements) {
        if (ProductData* ingredient = products_.GetProductByName(name)) ingredient->AddTotal(count);
    }
}

void FactoryAsset::AddAllData() {
    list.clear();
    lisJson = ListDataFactory(Json::Parse(data_json, "tables/factories.json"));
    lisJson.ForEach(RecordErrorPrefix, [this](const FactoryData& record, int) {
        DataFactory factory = NewRow(UnlockType::Gold);
        factory.productTable_ = &products_;
        factory.name = record.name;
        factory.nameV = record.nameV;
        factory.products = record.products;
        Add(std::move(factory));
    });
}
