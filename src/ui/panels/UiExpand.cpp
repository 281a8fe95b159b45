/*
 * `Show` puts the coins in the first row and the materials in the others, priced by the popup's
 * type. The button checks all rows before it takes from any, so a shortage in one never costs the
 * player the others. The result is announced by an event, and for land the saved map level also
 * rises.
 */
#include "ui/panels/UiExpand.h"

#include "data/DataManager.h"
#include "framework/helpers/Saturating.h"
#include "ui/panels/ItemExpand.h"
#include "ui/shell/UIToast.h"

void UiExpand::Show(const MessageObject& msg) {
    idMap_ = msg.idMap;
    Panel::Show();

    const GameConfig& config = *DataManager::GameConfig();
    const bool isMine = typePopup == TypePopup::GoldMine;
    const int numMaterial = isMine ? config.numMaterialGoldmine : config.countMaterialMap();
    itemNeeds.front()->FillDataCoin(isMine ? config.goldMine : config.coinMap());
    for (std::size_t index = 0; index < nameItem.size(); ++index) {
        // Row 0 holds the coins, so name 0 goes to row 1. `itemNeeds` must be at least one longer
        // than `nameItem`, or `at` throws.
        itemNeeds.at(index + 1)->FillData(DataManager::ProductAsset()->Named(nameItem[index]), numMaterial);
    }
}

void UiExpand::Refresh() {
    for (ItemExpand* row : itemNeeds) row->Refresh();
}

void UiExpand::Btn_Expand_Click() {
    constexpr float ToastSeconds = 1;
    if (!std::ranges::all_of(itemNeeds, [](const ItemExpand* row) { return row->isNough(); })) {
        PostEvent(EventID::OnShowVideoReward);
        UIToast::Show("Not enought materal!", {}, ToastType::Notification, ToastSeconds);
        return;
    }

    for (ItemExpand* row : itemNeeds) row->MinusPoints();
    if (typePopup == TypePopup::GoldMine) {
        PostEvent(EventID::OnExploitGoldMine);
    } else {
        PostEvent(EventID::OnExpandMap, idMap_);
        PlayerPrefSave::SetLevelMap(SaturatingAdd(PlayerPrefSave::LevelMap(), 1));
    }
    Hide();
}
