/*
 * Builds the product rows from the JSON table and answers lookups, stock counts and recipe values
 * from them. Stock and unlock flags live in Prefs under keys made from the product's name, so
 * renaming a product detaches it from what was saved. A rebuild resets the flags and takes each
 * sale value from the table, so the passes that unlock by level and price the recipes have to run
 * after it.
 */
#include "data/tables/ProductAsset.h"

#include "data/Amounts.h"
#include "data/PlayerPrefSave.h"
#include "data/tables/Names.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/Saturating.h"

namespace {

bool Grows(TabName tab) { return tab == TabName::Crops || tab == TabName::Flower || tab == TabName::OldTree; }

}  // namespace

int ProductData::total() const { return Prefs::GetInt("totalProduct" + name); }

// The write precedes the signal, so a listener that reads total() gets the new stock.
void ProductData::SetTotal(int value) {
    Prefs::SetInt("totalProduct" + name, value);
    stockChanged();
}

// The sum is held within the range of int, not at 0: taking 5 from a stock of 3 stores -2.
void ProductData::AddTotal(int amount) { SetTotal(SaturatingAdd(total(), amount)); }

// The assignment is intended: each call refreshes the row's isUnlocked from the save, for the code
// that reads the field directly.
bool ProductData::unlocked() { return isUnlocked = GetFlag("unlockedProduct" + name); }

void ProductData::SetUnlocked(bool value) {
    isUnlocked = value;
    SetFlag("unlockedProduct" + name, value);
}

bool ProductData::IsInSilo() const { return Grows(tabName) || tabName == TabName::Pet; }

bool ProductData::IsInStorage() const {
    return tabName == TabName::Food || tabName == TabName::Garment || tabName == TabName::FoodPet;
}

ProductData* ProductAsset::GetProductByName(std::string_view name) const {
    name = Names::Trimmed(name);
    return First([name](const ProductData& row) { return row.icon && Names::Same(Names::Trimmed(row.name), name); });
}

ProductData& ProductAsset::Named(std::string_view name) const {
    ProductData* product = GetProductByName(name);
    if (!product) Fail("There is no product \"{}\": add it to tables/products.json and draw its icon", name);
    return *product;
}

// Table order decides between several matches, so a short name such as "Egg" can find a longer one
// that stands earlier. Rows without an icon are passed over.
ProductData* ProductAsset::GetProduct(TabName tabName, std::string_view name) const {
    return First(
        [&](const ProductData& row) { return row.tabName == tabName && row.icon && Names::Contains(row.name, name); });
}

// Goes by the isUnlocked field, not the save. Of several products with the same lowest level the
// first in the table wins, and the empty case is split off because std::ranges::min needs at least
// one element.
ProductData* ProductAsset::GetProductUnlockNext(TabName tabName) const {
    const Rows locked = Where([tabName](const ProductData& row) { return row.tabName == tabName && !row.isUnlocked; });
    return locked.empty() ? nullptr : std::ranges::min(locked, {}, &ProductData::levelUnlock);
}

ProductAsset::Rows ProductAsset::GetListType(TabName tabName) const {
    Rows rows = Where([tabName](ProductData& row) { return row.tabName == tabName && row.unlocked(); });
    SortBy(rows, [](const ProductData& row) { return row.levelUnlock; });
    return rows;
}

int ProductAsset::GetTotal(ObjectMouseDown kind) const {
    // Summed in 64 bits, since two stocks of 2,000,000,000 already exceed an int; the total is
    // brought back into range only at the end. Any other kind of object counts nothing and gives
    // 0.
    std::int64_t sum = 0;
    for (const ProductData* row : list) {
        const bool isCounted = (kind == ObjectMouseDown::Silo && row->IsInSilo()) ||
                               (kind == ObjectMouseDown::Storage && row->IsInStorage());
        if (isCounted) sum += row->total();
    }
    return Limited(sum);
}

// Unlike GetProductByName, this neither trims the name nor asks for an icon. An unknown product is
// never enough, even for a `num` of 0.
bool ProductAsset::IsEnough(std::string_view name, int num) const {
    const ProductData* product = First([name](const ProductData& row) { return Names::Same(row.name, name); });
    return product && product->total() >= num;
}

void ProductAsset::SetBaseMaterial(std::string_view name, int vl) {
    ProductData* material =
        First([name](const ProductData& row) { return row.tabName == TabName::Material && row.name == name; });
    if (!material) Fail("There is no material \"{}\": add it to tables/products.json", name);
    material->AddTotal(vl);
}

void ProductAsset::LoadItemUnlockProduct() {
    const int level = PlayerPrefSave::Level();
    for (ProductData* row : list) {
        // Only ever unlocks: a product above the level keeps the state it has.
        if (row->levelUnlock <= level) row->SetUnlocked(true);
    }
}

// Goes through the table once, in order. An ingredient that is itself crafted therefore counts
// with its computed worth only when its row stands earlier; otherwise it counts with the value it
// holds at that moment.
void ProductAsset::LoadCellAllProduct() {
    for (ProductData* row : list) {
        if (!row->requirements.empty()) row->cell = GetCellRequirements(row->requirements);
    }
}

int ProductAsset::GetCellRequirements(const std::vector<Requirement>& requirements) const {
    int sum = 0;
    for (const auto& [name, count] : requirements) {
        // An ingredient that isn't found adds nothing. A recipe of 2 at 10 and 1 at 25 is worth
        // 45.
        if (const ProductData* ingredient = GetProductByName(name)) sum = PlusProduct(sum, count, ingredient->cell);
    }
    return sum;
}

int ProductAsset::GetExpByTime(int time) const {
    // The division drops the remainder: with the defaults, 300 seconds are 10 steps of 0.2 and
    // give 2, while 29 seconds are no step and are lifted to 1. A baseTimeExp below 1 counts as 1,
    // which avoids dividing by zero.
    const int exp = Grown(0, mutilExp, time / std::max(baseTimeExp, 1));
    return exp == 0 ? 1 : exp;
}

void ProductAsset::AddAllData() {
    list.clear();
    tempProductNull.clear();
    const Json table = Json::Parse(data_json, "tables/products.json");
    // Both factors are read before any product is added, because AddData derives exp from them. A
    // missing key keeps the current value.
    mutilExp = table.Float("mutilExp", mutilExp);
    baseTimeExp = table.Int("baseTimeExp", baseTimeExp);

    lisJson = ListDataProduct(table);
    for (int index = 0; index < lisJson.Count(); ++index) {
        const DataProduct group = lisJson.Read(index);
        for (int item = 0; item < group.dataItem.Count(); ++item) {
            // Reading happens inside the guard, so a faulty recipe costs only its own product. The
            // logged index is that of the group, not of the item.
            TryRecord("ProductAsset: ", index, [&] { AddData(group.dataItem.Read(item), group.tabName, item == 0); });
        }
    }
}

void ProductAsset::AddData(const DataItem& item, TabName tab, bool isFirstOfGroup) {
    ProductData product = NewRow();
    product.name = item.name;
    product.nameV = item.nameV;
    product.price = item.price;
    product.cell = item.cell;
    product.time = item.time;
    product.exp = GetExpByTime(item.time);
    product.cropYields = item.harvest;
    product.levelUnlock = item.level;
    product.tabName = tab;
    product.requirements = item.requirements;
    // Needs the name set above, since the save key is built from it.
    product.SetUnlocked(tab == TabName::Material || (tab == TabName::Crops && isFirstOfGroup));
    FindSprites(product);
    Add(std::move(product));
}

// Needs the name and the tab already set: the slug names the files, and the tab decides whether
// growth stages are looked up and in which folder. A growing product without icon and first stage
// is listed twice in tempProductNull.
void ProductAsset::FindSprites(ProductData& product) {
    const std::string slug = Names::Slug(product.name);
    product.icon = Sprite::Find("icons/products/" + slug);
    product.iconLock = Sprite::Find("icons/locked/" + slug);
    if (Grows(product.tabName)) {
        const std::string stages = (product.tabName == TabName::Crops ? "farm/crops/" : "farm/plants/") + slug;
        product.spStage1 = Sprite::Find(stages + "_1");
        product.spStage2 = Sprite::Find(stages + "_2");
        product.spStage3 = Sprite::Find(stages + "_3");
        if (!product.spStage1) tempProductNull += product.name + ",";
    }
    if (!product.icon) tempProductNull += product.name + ",";
}
