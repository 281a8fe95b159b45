/*
 * Raises the capacity of one store and takes materials for it. `Show` remembers which store is
 * meant and fills the labels, then `FillData` builds a row for each material and keeps the rows in
 * `tempList_`. The upgrade button asks those same rows whether there is enough and has them take
 * the materials away.
 */
#include "ui/panels/UiUpgradeSiloStorage.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/EnumNames.h"
#include "framework/pool/ObjectPool.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/panels/ItemExpand.h"
#include "ui/shell/FillProgressBar.h"
#include "ui/shell/UIToast.h"

namespace {

constexpr float RefusalSeconds = 1;

}  // namespace

void UiUpgradeSiloStorage::Show(ObjectMouseDown objectMouseDown) {
    Panel::Show();
    objectMouseDown_ = objectMouseDown;
    txtTitle->SetText(Translate("Upgrade") + " " + Translate(NameOf(objectMouseDown)));
    txtCountUpgrade->SetText(fmt::format("{}+{}", PlayerPrefSave::GetMaxStore(objectMouseDown),
                                         DataManager::GameConfig()->GetStoreUpgrade(objectMouseDown)));
    fillProgress->fillAmount = FillProgressBar::CapacityShare(objectMouseDown);
    storeShown(objectMouseDown);
    FillData();
}

void UiUpgradeSiloStorage::FillData() {
    ObjectPool::CreatePool(itemNeed);
    ObjectPool::RecycleChild(*tfConten);
    // The old handles point to rows that have just been recycled; left in, they would be checked
    // and charged along with the new ones.
    tempList_.clear();
    const GameConfig& config = *DataManager::GameConfig();
    const bool isSilo = objectMouseDown_ == ObjectMouseDown::Silo;
    for (const Requirement& material : isSilo ? config.listMaterialSilo : config.listMaterialStorage) {
        auto& row = ObjectPool::Spawn<ItemExpand>(itemNeed, tfConten);
        row.FillData(DataManager::ProductAsset()->Named(material.name), material.count);
        tempList_.emplace_back(row);
    }
}

void UiUpgradeSiloStorage::Btn_Upgrade_Click() {
    // All rows are asked before the first one is charged, so a refusal costs nothing. An empty
    // list passes.
    if (!std::ranges::all_of(tempList_, [](const ItemExpand* row) { return row->isNough(); })) {
        return UIToast::Show("Not enought materal", {}, ToastType::Notification, RefusalSeconds);
    }
    for (ItemExpand* row : tempList_) row->MinusPoints();
    const ObjectMouseDown store = objectMouseDown_;
    // Capacity and level are both set before the event and the log entry, so listeners and the
    // logged level get the new state.
    PlayerPrefSave::SetMaxStore(store, DataManager::GameConfig()->GetStoreUpgrade(store));
    PlayerPrefSave::UpLevelStore(store);

    Hide();
    PostEvent(EventID::OnUpgradeComplite, store);
    AnalyticsManager::LogEvent(fmt::format("upgrade_{}", NameOf(store)),
                               AnalyticsManager::WithTime({{"level", PlayerPrefSave::GetLevelStore(store)}}));
}
