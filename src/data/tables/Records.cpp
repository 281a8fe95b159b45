/*
 * Turns the JSON records of the data tables into plain structs. Each FromJson handles one record
 * and reports a malformed tab or recipe through Reject, so that the caller, usually by way of
 * TryRecord, can drop that record alone. Tab names and recipes are texts in the files and are
 * parsed here.
 */
#include "data/tables/Records.h"

#include "data/tables/Names.h"
#include "framework/EnumNames.h"

namespace {

template <class Enum>
Enum ReadTab(const Json& text) {
    const std::optional<Enum> tab = ParseEnum<Enum>(text.Text());
    // Enum{} is the enumerator of value 0, used only to show a sample name in the message.
    if (!tab) text.Reject(fmt::format("the name of a tab, such as \"{}\", is expected", NameOf(Enum{})));
    return *tab;
}

// Each piece is one digit for the count, one separator and the name: "2 Wheat" gives count 2 and
// name "Wheat". The character at position 1 is skipped without a look. An empty text means no
// recipe.
std::vector<Requirement> ReadRecipe(const Json& item) {
    const std::string text = item.Text("Requirement", "");
    if (text.empty()) return {};
    std::vector<Requirement> recipe;
    for (const std::string& piece : Names::Split(text)) {
        // The length check comes first because it protects piece[0] and substr(2), which throws on
        // a text shorter than 2.
        if (piece.size() < 2 || piece[0] < '0' || piece[0] > '9') {
            item.Reject("a recipe such as \"2 Wheat,1 Milk\" is expected");
        }
        recipe.push_back({piece.substr(2), piece[0] - '0'});
    }
    return recipe;
}

}  // namespace

// Designated initializers must follow the order in which the struct declares its fields, so a new
// field takes the same place in both.
DataItem DataItem::FromJson(const Json& json) {
    return {.name = json.Text("name", ""),
            .nameV = json.Text("nameV", ""),
            .price = json.Int("price", 0),
            .cell = json.Int("cell", 0),
            .time = json.Int("time", 0),
            .harvest = json.Int("harvest", 0),
            .level = json.Int("level", 0),
            .requirements = ReadRecipe(json)};
}

DataProduct DataProduct::FromJson(const Json& json) {
    DataProduct group{.tabName = ReadTab<TabName>(json["tabName"])};
    // ListData throws when its key is absent, so a tab without items is checked for here and keeps
    // an empty list.
    if (json.Has(DataItem::ListKey)) group.dataItem = ListData<DataItem>(json);
    return group;
}

DataShop DataShop::FromJson(const Json& json) {
    return {.Name = json.Text("Name", ""),
            .NameV = json.Text("NameV", ""),
            .typeShop = ReadTab<TypeShop>(json["TypeShop"]),
            .Exp = json.Int("Exp", 0),
            .Price = json.Int("Price", 0),
            .Price2 = json.Int("Price2", 0),
            .Level1 = json.Int("Level1", 0),
            .Level2 = json.Int("Level2", 0),
            .QuantityBuild = json.Int("QuantityBuild", 0)};
}

MarketData MarketData::FromJson(const Json& json) { return {json.Int("id", 0), json.Int("gem", 0)}; }

FactoryData FactoryData::FromJson(const Json& json) {
    return {json.Text("name", ""), json.Text("nameV", ""), Names::Split(json["products"].Text())};
}

LevelData LevelData::FromJson(const Json& json) {
    // Filled by position, and all four are ints: swapping two of them, here or in the struct,
    // would still compile and mix up the values.
    return {json.Int("level", 0), json.Int("exp", 0), json.Int("coin", 0), json.Int("gem", 0)};
}

DataAchievement DataAchievement::FromJson(const Json& json) {
    return {.name = json.Text("name", ""),
            .nameV = json.Text("nameV", ""),
            .des = json.Text("des", ""),
            .desV = json.Text("desV", ""),
            .icon = json["icon"].Text(),
            .count = json.Int("count", 0),
            .exp = json.Int("exp", 0),
            .diamond = json.Int("diamond", 0)};
}

LanguegesData LanguegesData::FromJson(const Json& json) { return {json.Text("English", ""), json.Text("VietNam", "")}; }

DataNameOrder DataNameOrder::FromJson(const Json& json) {
    DataNameOrder record;
    for (const Json& name : json["names"].Items()) record.names.push_back(name.Text());
    return record;
}
