/*
 * Cross-checks the data tables, the game configuration and the locale files against each other and
 * against the names that the rules use. The fixture's helpers look up shop rows, read a locale and
 * test whether a text can be drawn. Most checks compare unlock levels, so that nothing is asked of
 * the player before it can be had. One test changes stock and configuration to find out which
 * materials the random bonuses really give.
 */
#include <map>
#include <set>

#include "data/ProductName.h"
#include "data/tables/Names.h"
#include "engine/base/Assets.h"
#include "engine/render/text/Font.h"
#include "farm/production/BonusMaterial.h"
#include "farm/production/GarbageController.h"
#include "support/DataTest.h"
#include "ui/shell/LocalizedManager.h"

namespace {

class TableContentTest : public DataTest {
protected:
    static void ExpectDrawable(const std::string& text, const std::string& place) {
        // An empty text fails as well, so a forgotten translation is reported like a missing
        // glyph.
        EXPECT_TRUE(!text.empty() && Font::Default().HasGlyphs(text)) << place << ": " << text;
    }

    static std::vector<LocalizationItem> LanguageItems(const std::string& code) {
        return LocalizationData::FromJson(Assets::ReadJson("locales/" + code + ".json")).items;
    }

    const ShopData& Item(std::string_view name) const {
        const ShopData* item = data->shopAsset.Find(name);
        // An unknown name ends in `Fail` and not in a null dereference, which lets the tests chain
        // lookups such as `Item(name).price`.
        if (!item) Fail("The shop lacks {}", name);
        return *item;
    }
};

TEST_F(TableContentTest, TheCatalogueHoldsWhatTheRulesName) {
    using enum TabName;
    // These are lower bounds: rows may be added freely, but a tab may not shrink below its number.
    const std::map<TabName, int> least{{Crops, 9},   {OldTree, 4}, {Flower, 3},  {Pet, 4},
                                       {FoodPet, 4}, {Food, 22},   {Garment, 4}, {Material, 10}};
    for (const auto& [tab, count] : least)
        EXPECT_GE(std::ranges::count(data->productAsset.list, tab, &ProductData::tabName), count);
    using namespace ProductName;
    for (const char* name : {Corn, Cherry, Egg, Milk, Bacon, Fleece, Gunpowder, Plank, Stone, Nails, RoofTiles})
        EXPECT_NO_THROW(Product(name));
    // Adjacent literals are joined before the split, so "French " and "Fries" form one name. The
    // blank at the end of the first line belongs to it.
    for (const std::string& name : Names::Split(
             "Bread,Corn Bread,Apple Cakes,Pancake,Cornflakes,Cabbage Pie,Noodles,Park Noodles,French "
             "Fries,Toast,Popcorn,Pants,Shirt,Tshirt,Sweater,Burrito,Nachos,Cheese Nachos,Enchiladas,Quesadilla,Tacos"))
        EXPECT_NO_THROW(Product(name));
    // Some rows are addressed by position, so these must keep their places when rows are inserted.
    EXPECT_EQ(data->productAsset.At(0)->name, Wheat);
    EXPECT_EQ(Item("Land").index, ShopRow::Land);
    EXPECT_EQ(Item("Bakery").index, ShopRow::Bakery);
    EXPECT_EQ(data->achievementAsset.Count(), 15);
    for (const AchievementData* row : data->achievementAsset.list) EXPECT_GT(row->count, 0) << row->name;
}

TEST_F(TableContentTest, EveryProductCanBeMadeAtItsLevel) {
    std::map<std::string, int> factoryLevels;
    for (const DataFactory* factory : data->factoryAsset.list) {
        // The lookup must return to this very row. With two factories of one name it would miss
        // one of them.
        EXPECT_EQ(data->factoryAsset.Find(factory->name), factory);
        for (const std::string& name : factory->products)
            factoryLevels[Product(name).name] = Item(factory->name).levelUnlock;
    }
    for (const ProductData* product : data->productAsset.list) {
        SCOPED_TRACE(product->name);
        // The two sides must agree both ways: feed carries the mark in its name, and nothing else
        // does.
        EXPECT_EQ(product->tabName == TabName::FoodPet, Names::Contains(product->name, ProductName::FeedMark));
        if (product->tabName == TabName::OldTree || product->tabName == TabName::Flower) {
            // The plant is matched by containment, as its shop name may be longer than the
            // product's. It must be for sale no later than the product unlocks.
            const ShopData* plant =
                data->shopAsset.First([&](const ShopData& row) { return Names::Contains(row.name, product->name); });
            EXPECT_TRUE(plant && plant->typeShop == TypeShop::Plants && plant->levelUnlock <= product->levelUnlock);
        }
        if (!product->IsInStorage()) continue;
        // `at` throws for a stored product that no factory makes, so such a product fails here
        // too.
        EXPECT_LE(factoryLevels.at(product->name), product->levelUnlock);
        // The stored cell is a derived value and must be updated in the table whenever the
        // requirements change.
        EXPECT_EQ(product->cell, data->productAsset.GetCellRequirements(product->requirements));
        for (const Requirement& need : product->requirements) {
            // Ingredients must stand in earlier rows than the product. As the index falls with
            // each step down a recipe, no product can need itself through others.
            EXPECT_LT(Product(need.name).index, product->index);
            EXPECT_LE(Product(need.name).levelUnlock, product->levelUnlock);
        }
    }
}

TEST_F(TableContentTest, EveryLevelUnlocksSomethingAndTheTutorialIsAffordable) {
    std::set<int> levels;
    for (const ProductData* product : data->productAsset.list) levels.insert(product->levelUnlock);
    for (const ShopData* item : data->shopAsset.list) levels.insert(item->levelUnlock);
    EXPECT_GT(data->levelAsset.Count(), 30);
    // The loop ends one short of the row count: with 31 rows, levels 1 to 30 must each unlock a
    // product or a shop item.
    for (int level = 1; level < data->levelAsset.Count(); ++level) EXPECT_TRUE(levels.contains(level)) << level;

    constexpr int StartingPlots = 4;
    // One harvest of all four plots must stay below the experience in level row 1. Raising the
    // yield or the experience of wheat can break this.
    EXPECT_LT(StartingPlots * Product("Wheat").cropYields * Product("Wheat").exp, data->levelAsset.At(1)->exp);
    // The sum is one Wheat plus one of each item below, and the starting coins must cover it.
    int cost = Product("Wheat").price;
    for (const char* name : {"Henhouse", "Chicken", "Food Processor", "Land"}) {
        EXPECT_LE(Item(name).levelUnlock, 2) << name;
        cost += Item(name).price;
    }
    EXPECT_LE(cost, DataManager::GameConfig()->CoinBase);
    EXPECT_EQ(Product("Chicken Feed").requirements, (std::vector<Requirement>{{"Corn", 2}}));
    EXPECT_EQ(Product("Bread").requirements, (std::vector<Requirement>{{"Wheat", 3}}));
    EXPECT_LE(std::max(Product("Chicken Feed").levelUnlock, Product("Bread").levelUnlock), 2);
}

TEST_F(TableContentTest, TheShopIsCompleteAndEachAnimalOpensWithItsPenFeedAndGoods) {
    using enum TypeShop;
    const std::map<TypeShop, int> least{{Farms, 5}, {Animals, 4}, {Factories, 8}, {Plants, 7}, {Decorations, 12}};
    for (const auto& [type, count] : least) EXPECT_GE(std::ssize(data->shopAsset.GetListItemShop(type)), count);
    const std::map<std::string, std::string> goods{
        {"Chicken", "Egg"}, {"Cow", "Milk"}, {"Pig", "Bacon"}, {"Sheep", "Fleece"}};
    for (const auto& [animal, good] : goods) {
        // The animal's description holds the shop name of its pen, hence the nested lookup. The
        // latest of animal, pen and feed decides: with levels 2, 1 and 3, the goods may not unlock
        // before 3.
        const int level = std::max({Item(animal).levelUnlock, Item(Item(animal).description).levelUnlock,
                                    Product(animal + " Feed").levelUnlock});
        EXPECT_LE(level, Product(good).levelUnlock) << animal;
    }
}

TEST_F(TableContentTest, TheConfigurationNamesOnlyMaterials) {
    const GameConfig& config = *DataManager::GameConfig();
    for (const auto& names : {config.nameItemExpand, config.nameItemGoldMine, config.nameProducts}) {
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) EXPECT_EQ(Product(name).tabName, TabName::Material) << name;
    }
    for (const auto& needs : {config.listMaterialSilo, config.listMaterialStorage}) {
        EXPECT_FALSE(needs.empty());
        for (const Requirement& need : needs) EXPECT_EQ(Product(need.name).tabName, TabName::Material) << need.name;
    }
}

TEST_F(TableContentTest, EveryMaterialHasAnEndlessSourceAndAUse) {
    GameConfig& config = *DataManager::GameConfig();
    const ProductAsset::Rows materials = data->productAsset.GetListType(TabName::Material);
    for (ProductData* material : materials) material->SetTotal(0);
    // The exchange checks that the configured chance is above 0 and raises it to 100 in one step,
    // so the draws below do not depend on a small chance.
    EXPECT_GT(std::exchange(config.percentRandomMaterial, 100), 0);
    // The stock was cleared before, so a total above 0 after these draws shows that the bonuses
    // can give that material.
    for (int harvest = 0; harvest < 100; ++harvest) {
        BonusMaterial::DrawTool({});
        BonusMaterial::DrawSupply("Old tree", {});
    }
    std::set<std::string> uses;
    for (const auto& names : {config.nameItemExpand, config.nameItemGoldMine}) uses.insert(names.begin(), names.end());
    for (const auto& needs : {config.listMaterialSilo, config.listMaterialStorage}) {
        for (const Requirement& need : needs) uses.insert(need.name);
    }
    for (const char* obstacle : {"tree", "stone", "bush"}) uses.insert(GarbageController::ToolFor(obstacle));

    for (const ProductData* material : materials) {
        const std::string& name = material->name;
        const bool isFound = material->total() > 0;
        const bool isMined = std::ranges::count(config.nameProducts, name) > 0;
        const bool paysForMine = std::ranges::count(config.nameItemGoldMine, name) > 0;
        // A mined material counts as endless only if the mine does not itself cost it. Otherwise a
        // player without any could not open the mine to get more.
        EXPECT_TRUE(isFound || (isMined && !paysForMine)) << name << " runs out";
        EXPECT_TRUE(uses.contains(name)) << name << " has no use";
    }
}

TEST_F(TableContentTest, EveryPictureAndGlyphExists) {
    EXPECT_EQ(data->productAsset.tempProductNull, "");
    for (const ProductData* product : data->productAsset.list) {
        // The stage pictures are optional as a set: a product without the first passes, but one
        // with the first needs the second and third.
        EXPECT_TRUE(product->iconLock && (!product->spStage1 || (product->spStage2 && product->spStage3)))
            << product->name;
        ExpectDrawable(product->nameV, product->name);
    }
    for (const ShopData* item : data->shopAsset.list) {
        EXPECT_TRUE(item->spIcon) << item->name;
        ExpectDrawable(item->nameV, item->name);
    }
    for (const AchievementData* row : data->achievementAsset.list) {
        for (const std::string& text : {row->nameV, row->descriptionV}) ExpectDrawable(text, row->name);
    }
    for (const DataLangueges* row : data->languegesAsset.list) {
        for (const std::string& text : {row->name, row->nameV}) ExpectDrawable(text, row->name);
    }
}

TEST_F(TableContentTest, TheTwelveLanguagesHaveTheSameKeysAndEveryGlyph) {
    const auto keysOf = [](const std::string& code) {
        std::set<std::string> keys;
        // The glyphs are checked on the way, so collecting the keys of a language also reports its
        // texts that cannot be drawn.
        for (const auto& [key, value] : LanguageItems(code)) {
            keys.insert(key);
            ExpectDrawable(value, code);
        }
        return keys;
    };
    const std::set<std::string> english = keysOf("en-UK");
    EXPECT_EQ(LocalizedManager::languages.size(), 12u);
    // The sets must be equal, so a key that English lacks fails as much as one that is missing.
    for (const LocalizationCode& language : LocalizedManager::languages)
        EXPECT_EQ(keysOf(language.code), english) << language.code;
}

// The loading line is "base_Loading" and "base_PleaseWait" run together, so the first must end in a break of its
// language: a blank, or the ellipsis or comma of a script that sets no blanks.
TEST_F(TableContentTest, TheLoadingLineBreaksBetweenItsTwoParts) {
    // The marks are strings and not characters, because the ellipsis and the wide comma take
    // several bytes in UTF-8.
    const std::vector<std::string> breaks{" ", "…", "，"};
    for (const LocalizationCode& language : LocalizedManager::languages) {
        for (const auto& [key, value] : LanguageItems(language.code)) {
            // A language without this key passes here; the comparison of keys with English is what
            // catches it.
            if (key != "base_Loading") continue;
            const auto endsInBreak = [&value](const std::string& mark) { return value.ends_with(mark); };
            EXPECT_TRUE(std::ranges::any_of(breaks, endsInBreak)) << language.code << ": \"" << value << '"';
        }
    }
}

}  // namespace
