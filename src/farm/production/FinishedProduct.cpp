/*
 * Keeps a factory's finished goods in one list, saves it as product names and shows an icon for
 * each kind. `FactoryController` first has the saved goods loaded and then adds each product as it
 * is finished. A press on an icon only posts the factory's id; the tray with that id answers with
 * `Hartvest`, which offers the goods to the store one by one. `CollectFirst` is the step that
 * takes a unit off the list and books it.
 */
#include "farm/production/FinishedProduct.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/StoreManager.h"
#include "framework/events/Messages.h"
#include "framework/helpers/JsonHelper.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"

namespace {

constexpr float ShowDelay = 3;

void CountAchievements(std::string_view product) {
    const auto count = [product](AchievementRow row, std::initializer_list<std::string_view> names) {
        if (std::ranges::count(names, product) > 0) AchievementManager::Count(row);
    };
    // The mark may stand anywhere in the name, while the rows below need the whole name. One
    // product can count for several rows: "Bread" counts for both `BakeBread` and `CookDishes`.
    if (product.find(ProductName::FeedMark) != std::string_view::npos) {
        AchievementManager::Count(AchievementRow::MakeFeed);
    }
    count(AchievementRow::BakeBread, {"Bread"});
    count(AchievementRow::SewGarments, {"Pants", "Shirt", "Tshirt", "Sweater"});
    count(AchievementRow::MakePopcorn, {"Popcorn"});
    count(AchievementRow::CookDishes, {"Apple Cakes", "Bread", "Corn Bread", "Pancake", "Cornflakes", "Cabbage Pie",
                                       "Noodles", "Park Noodles", "French Fries", "Toast"});
    count(AchievementRow::ServeTacos, {"Burrito", "Cheese Nachos", "Enchiladas", "Nachos", "Quesadilla", "Tacos"});
}

std::vector<ProductComplite> ReadTray(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return {};
    try {
        return JsonHelper::FromJson<ProductComplite>(text);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read, so the tray starts empty: {}", key, error.what());
        // The unreadable text stays in the save until the next `Save` replaces it.
        return {};
    }
}

}  // namespace

void ItemProductComplite::FillData(Sprite icon, int factory) {
    sprIcon->sprite = std::move(icon);
    idFactory = factory;
    Owner().SetActive(true);
}

void ItemProductComplite::PointerDown() {
    if (!Util::IsMouseOverUI()) PostEvent(EventID::OnThuHoachFactory, idFactory);
}

void FinishedProduct::StartLoadProductComplite(int id) {
    // Comes first, because `SaveKey` is built from it.
    idFactory_ = id;
    // The list must be filled before any product is added: `ShowProductComplite` saves the whole
    // list, and would otherwise overwrite the stored goods with the new one alone.
    for (const auto& [nameProduct] : ReadTray(SaveKey())) {
        if (ProductData* product = DataManager::ProductAsset()->GetProductByName(nameProduct)) {
            listData_.push_back(product);
        } else {
            Log::Warning("The tray of factory {} drops \"{}\": there is no such product", id, nameProduct);
        }
    }
    CallAfter(ShowDelay, &FinishedProduct::LoadProductComplite);
}

void FinishedProduct::ShowProductComplite(ProductData& product, int idFactory) {
    idFactory_ = idFactory;
    listData_.push_back(&product);
    Save();
    LoadProductComplite();
}

void FinishedProduct::LoadProductComplite() {
    DisableAllItem();
    std::vector<const ProductData*> shown;
    for (const ProductData* product : listData_) {
        if (shown.size() == itemComplite.size()) return;
        // Goods of one kind share an icon: two breads and a pancake take two icons. Goods beyond
        // the last icon stay in the list unseen, and are collected all the same.
        if (std::ranges::count(shown, product) > 0) continue;
        itemComplite[shown.size()]->FillData(product->icon, idFactory_);
        shown.push_back(product);
    }
}

void FinishedProduct::DisableAllItem() {
    for (const ItemProductComplite* item : itemComplite) item->Owner().SetActive(false);
}

void FinishedProduct::OnThuHoachFactoryHandle(int idFactory) {
    if (idFactory == idFactory_) Hartvest();
}

void FinishedProduct::Hartvest() {
    while (HasGoods()) {
        const std::size_t waiting = listData_.size();
        StoreManager::Admit(*listData_.front(), 1, [this] { CollectFirst(); });
        // `CollectFirst` shortens the list when the unit is admitted. If 3 were waiting and 3
        // still are, the unit was not taken, and without this the loop would offer it forever.
        if (listData_.size() == waiting) break;
    }
    // `CollectFirst` does not save, so this one call stores the result of the whole round.
    Save();
    LoadProductComplite();
    PostEvent(EventID::OnZoomCamera, false);
    SoundManager::Play(Sounds::Harvest);
}

void FinishedProduct::CollectFirst() {
    // Refers to the product itself and not to its place in the list, so it outlives the erase
    // below.
    ProductData& product = *listData_.front();
    listData_.erase(listData_.begin());
    product.AddTotal(1);
    CoinManager::AddExp(product.exp, &Owner());
    PostEvent(EventID::OnFxPutIn, MessageFx{&product, TypePut::Collect, Owner().Position()});
    CountAchievements(product.name);
}

// Stores names, where the factory's queue stores table rows. A unit is one entry, so three breads
// are written as three equal names, in order.
void FinishedProduct::Save() const {
    std::vector<ProductComplite> entries;
    for (const ProductData* product : listData_) entries.push_back({product->name});
    Prefs::SetString(SaveKey(), JsonHelper::ToJson(entries));
}
