/*
 * Builds the list of achievements from pooled rows and pays out finished tiers.
 * `UIAchievement::Show` sorts the records and binds one row to each through `FillData`; after that
 * a row redraws itself with `LoadUiItem`. A claim raises the record's level and restarts its
 * count, but the row keeps its place until the next `Show`.
 */
#include "ui/panels/UIAchievement.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "framework/pool/ObjectPool.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/shell/CoinManager.h"

void ItemAchievement::FillData(AchievementData& achievementData) {
    achievementData_ = &achievementData;
    icon->sprite = achievementData.icon;
    txtName->SetText(achievementData.GetName());
    txtDes->SetText(achievementData.GetDes());
    LoadUiItem();
}

bool ItemAchievement::IsReached() const { return achievementData_->countAchire() >= achievementData_->maxAchire(); }

void ItemAchievement::LoadUiItem() {
    const AchievementData& data = *achievementData_;
    txtCount->SetText(fmt::format("{}/{}", data.countAchire(), data.maxAchire()));
    // 5 of 10 fills half the bar. The floor of 1 avoids a division by zero when the target is 0,
    // and the clamp keeps a count beyond the target at a full bar.
    fillProgress->fillAmount =
        Clamp01(static_cast<float>(data.countAchire()) / static_cast<float>(std::max(data.maxAchire(), 1)));
    txtExp->SetText(std::to_string(data.getExp()));
    txtDiamond->SetText(std::to_string(data.getDiamond()));

    btnClaim->SetActive(IsReached());
    objProgress->SetActive(!IsReached());
    txtDes->Owner().SetActive(!IsReached() && !data.GetDes().empty());
}

void ItemAchievement::Btn_Claim_Click() {
    if (!IsReached()) return;
    AchievementData& data = *achievementData_;
    // Both rewards are read before the level rises, so the payment is for the tier just finished.
    const int exp = data.getExp();
    const int diamonds = data.getDiamond();
    data.SetLevel(SaturatingAdd(data.level(), 1));
    // A surplus is not carried over: a claim at 12 of 10 starts the next tier at 0.
    data.SetCountAchire(0);
    CoinManager::AddExp(exp, &Owner(), nullptr, CoinManager::OverUi);
    CoinManager::AddDiamond(diamonds, &Owner(), nullptr, CoinManager::OverUi);
    LoadUiItem();
    AnalyticsManager::LogEvent("Claim_achiement", {{"name", data.name}, {"level", data.level()}});
}

void UIAchievement::Show() {
    // A copy of the list of pointers, so the sort leaves the asset's own order alone.
    auto achievementDatas = DataManager::AchievementAsset()->list;
    // Sorted by the raw count, not by the share of the target: 40 of 100 comes before 9 of 10.
    // Equal counts keep the asset's order.
    std::ranges::stable_sort(achievementDatas, std::greater{}, &AchievementData::countAchire);

    Panel::Show();
    ObjectPool::CreatePool(itemAchievement);
    ObjectPool::RecycleChild(*content);
    txtCount->SetText(std::to_string(achievementDatas.size()));
    for (AchievementData* data : achievementDatas) {
        ObjectPool::Spawn<ItemAchievement>(itemAchievement, content).FillData(*data);
    }
    // Undoes any scrolling left from the last time the panel was open.
    UiRect::Of(*content).SetAnchoredPosition({});
    AnalyticsManager::LogEvent("show_achiement", AnalyticsManager::LevelAndTime());
}
