/*
 * Builds the shop's rows from the JSON table and works out price tier and opening level from how
 * many of an item are built. That count lives in Prefs under the item's name. Animals are tied to
 * a pen by name, and their first tier grows with the pens built, so each row keeps a pointer back
 * to this table.
 */
#include "data/tables/ShopAsset.h"

#include "data/Amounts.h"
#include "data/tables/Names.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/Saturating.h"

namespace {

// Searches the raw records rather than the finished rows, so a pen may stand after its animal in
// the table. The chicken is named outright because "Henhouse" doesn't contain its name. Without a
// pen this throws, and the animal is left out of the shop.
std::string PenOf(const std::string& animal, const ListDataShop& records) {
    if (animal == "Chicken") return "Henhouse";
    for (int index = 0; index < records.Count(); ++index) {
        try {
            const DataShop record = records.Read(index);
            if (record.typeShop == TypeShop::Farms && Names::Contains(record.Name, animal)) return record.Name;
        } catch (const std::exception&) {
            // A bad record is reported when its own turn comes.
        }
    }
    Fail("{} has no pen: add a \"Farms\" row whose name contains the animal's", animal);
}

}  // namespace

int ShopDataSave::countBuild() const { return Prefs::GetInt("countBuild" + name); }

void ShopDataSave::SetCountBuild(int value) { Prefs::SetInt("countBuild" + name, value); }

void ShopDataSave::AddCountBuild(int amount) { SetCountBuild(SaturatingAdd(countBuild(), amount)); }

int ShopData::FirstTierCount() const {
    if (typeShop != TypeShop::Animals || !shop_) return quantityBuild;
    // With 5 animals for each pen and 2 pens built, the first tier covers 10.
    return SaturatingMultiply(quantityBuild, shop_->GetCountBuildCage(*this));
}

int ShopData::GetPrice() const { return countBuild() <= FirstTierCount() ? price : price2; }

int ShopData::TierLevel() const {
    // Other items leave the first level at half their quantity, rounded down: with a quantityBuild
    // of 5, the third build already asks for levelUnlock2.
    const int openAtFirst = typeShop == TypeShop::Animals ? FirstTierCount() : quantityBuild / 2;
    return countBuild() < openAtFirst ? levelUnlock : levelUnlock2;
}

ShopData* ShopAsset::Find(std::string_view name) const {
    return First([name](const ShopData& row) { return row.name == name; });
}

ShopAsset::Rows ShopAsset::GetListItemShop(TypeShop typeShop) const {
    Rows rows = Where([typeShop](const ShopData& row) { return row.typeShop == typeShop; });
    // TierLevel depends on the saved count, so an item can change its place as more are built.
    SortBy(rows, [](const ShopData& row) { return row.TierLevel(); });
    return rows;
}

int ShopAsset::GetCountBuildCage(const ShopData& animal) const {
    const ShopData* pen = Find(animal.description);
    // The minimum of 1 keeps the first tier from shrinking to 0 before a pen is built, which would
    // ask levelUnlock2 for the very first animal.
    return pen ? std::max(pen->countBuild(), 1) : 1;
}

ShopData* ShopAsset::GetAnimalsByProduct(std::string_view nameCage) const {
    return First([nameCage](const ShopData& row) {
        return row.typeShop == TypeShop::Animals && Names::Contains(nameCage, row.description);
    });
}

std::string ShopAsset::GetNameCage(std::string_view name) const {
    const ShopData* pen = First(
        [name](const ShopData& row) { return row.typeShop == TypeShop::Farms && Names::Contains(name, row.name); });
    return pen ? pen->name : "";
}

void ShopAsset::DestroyOldTre(std::string_view name) {
    // Looks through all tabs, so the first row whose name contains the text is the one counted
    // down.
    ShopData* tree = First([name](const ShopData& row) { return Names::Contains(row.name, name); });
    if (!tree) Fail("The shop has no tree of \"{}\": add it to tables/shop.json", name);
    tree->AddCountBuild(-1);
}

void ShopAsset::AddAllData() {
    list.clear();
    tempNull.clear();
    // Must be stored before the rows are added, because PenOf searches it for each animal.
    dataJson = ListDataShop(Json::Parse(data_json, "tables/shop.json"));
    dataJson.ForEach("ShopAsset: ", [this](const DataShop& record, int index) { AddData(record, index); });
}

void ShopAsset::AddData(const DataShop& record, int recordIndex) {
    ShopData item = NewRow(UnlockType::Gold);
    // The row points at this very object, so the table must stay at its address for as long as its
    // rows are used.
    item.shop_ = this;
    // Numbers the records, not the rows: when record 3 is left out, the next one still has the id
    // "4".
    item.id = std::to_string(recordIndex);
    item.name = record.Name;
    item.nameV = record.NameV;
    item.typeShop = record.typeShop;
    item.quantityBuild = record.QuantityBuild;
    item.exp = record.Exp;
    item.price = record.Price;
    item.levelUnlock = record.Level1;
    // Decorations repeat their first price and level in the second tier, so the count built makes
    // no difference to them.
    const bool hasOneTier = item.typeShop == TypeShop::Decorations;
    item.price2 = hasOneTier ? record.Price : record.Price2;
    item.levelUnlock2 = hasOneTier ? record.Level1 : record.Level2;
    if (item.typeShop == TypeShop::Animals) item.description = PenOf(item.name, dataJson);
    item.spIcon = Sprite::Find("icons/shop/" + Names::Slug(item.name));
    // Calling an empty std::function throws, so without an installed finder the item stays without
    // a template and is listed in tempNull.
    if (findTemplate) item.templates = findTemplate(item.name);
    if (!item.templates) tempNull += item.name + ",";
    Add(std::move(item));
}
