/*
 * `Show` puts the missing product in the first row; a watched video adds one of it, renews that
 * row and closes the panel.
 */
#include "ui/panels/UiNotEnough.h"

#include "data/tables/ProductAsset.h"
#include "engine/ui/Label.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/panels/ItemExpand.h"

void UiNotEnough::Show(const MessagerUiNotEnought& msg) {
    Panel::Show();
    product_ = msg.productData;
    txtName->SetText(product_->GetName());
    DisableAllItem();
    itemExpand.front()->Owner().SetActive(true);
    itemExpand.front()->FillData(*product_, msg.need);
}

void UiNotEnough::DisableAllItem() {
    for (ItemExpand* row : itemExpand) row->Owner().SetActive(false);
}

void UiNotEnough::Btn_BuyAds_Click() {
    // The product is captured at the press, because another `Show` can replace `product_` before
    // the video ends. The reward still goes to the product it was watched for.
    const auto reward = [this, product = product_] {
        product->AddTotal(1);
        itemExpand.front()->Refresh();
        Hide();
    };
    const auto logFailure = [name = product_->name] {
        AnalyticsManager::LogEvent("ads_buy_item_fail", {{"name_product", name}});
    };
    AdsManager::ShowVideoAds(WhileAlive(reward), {}, logFailure);
}
