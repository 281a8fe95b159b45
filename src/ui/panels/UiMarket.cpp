/*
 * One set of rows serves both tabs: `isBuy_` chooses the list, `FillData` rebuilds the rows from
 * it, and `LoadEmpty` then sets the box below the same choice. The buy tab shows an hour and a
 * fixed price, the sale tab the seconds left and a price that follows them. The speed-up button
 * charges the price of the tab in view and posts which tab it was.
 */
#include "ui/panels/UiMarket.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "farm/production/MarketManager.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Util.h"
#include "ui/panels/ItemMarket.h"
#include "ui/panels/SpeedUpOffer.h"
#include "ui/shell/Payment.h"

void UiMarket::Enabled() {
    Listen(EventID::OnUnlockSlotMarket, &UiMarket::ShowTab);
    Listen(EventID::OnClickButtonTab, &UiMarket::OnClickButtonTabHandle);
    Listen(EventID::OnCountDownTimeMarket, &UiMarket::OnCountDownTimeMarketHandle);
    Listen(EventID::OnClaimCoinMarket, &UiMarket::LoadEmpty);
    Listen(EventID::OnCompliteSale, &UiMarket::FillData);
    Listen(EventID::OnSpeedUpMarket, &UiMarket::FillData, DispatcherType::Late);
}

void UiMarket::Show(TabName tabName) {
    // By the time the animation starts, the market has answered the event that opened this panel.
    uIAnimation->Show([tabName] { PostEvent(EventID::OnClickButtonTab, MessagerTab{.tabName = tabName}); }, {}, false);
}

void UiMarket::OnClickButtonTabHandle(const MessagerTab& tab) {
    // The silo's tabs come through the same event, so names other than the market's two are
    // ignored.
    if (tab.tabName == TabName::BuyMarket || tab.tabName == TabName::SaleMarket) {
        ShowTab(tab.tabName == TabName::BuyMarket);
    }
}

void UiMarket::ShowTab(bool isBuy) {
    isBuy_ = isBuy;
    FillData();
}

void UiMarket::DisableAllItem() {
    for (ItemMarket* row : itemMarket) row->Owner().SetActive(false);
}

void UiMarket::FillData() {
    DisableAllItem();
    txtName->SetText(Translate(isBuy_ ? "Table Buy" : "Table Sell"));

    const MarketAsset& market = *DataManager::MarketAsset();
    const MarketAsset::Rows& dataMarkets = isBuy_ ? market.listBuy : market.listSell;
    bool fillNextSlot = false;
    for (std::size_t index = 0; index < std::min(dataMarkets.size(), itemMarket.size()); ++index) {
        DataMarket& slot = *dataMarkets[index];
        // `exchange` returns the old flag, so the first locked slot passes and later locked ones
        // are skipped. Open, open, locked, locked shows rows 0 to 2 and leaves row 3 hidden. Open
        // slots never touch the flag.
        if (!slot.unlocked() && std::exchange(fillNextSlot, true)) continue;
        itemMarket[index]->Owner().SetActive(true);
        itemMarket[index]->FillData(slot, isBuy_);
    }
    LoadEmpty();
}

void UiMarket::LoadEmpty() {
    const bool isWaiting = isBuy_ || (MarketManager::IsNotEmptySale() && !MarketManager::IsCompliteSale());
    objTime->SetActive(isWaiting);
    objEmpty->SetActive(!isWaiting);
    txtDesTime->SetText(Translate(isBuy_ ? "New goods will be available at" : "Time to sell"));
    // The sale tab borrows the countdown's handler, so time and price are right at once and not
    // only from the next tick.
    if (!isBuy_) return OnCountDownTimeMarketHandle(MarketManager::SaleSecondsLeft());
    txtTime->SetText(Util::ConvertTime24H(MarketManager::HourOfNextGoods()));
    txtDiamond->SetText(std::to_string(diamondSpeedBuy));
}

void UiMarket::OnCountDownTimeMarketHandle(int seconds) {
    // Sale messages can arrive while the buy tab is in view, where they would overwrite the hour
    // and the price.
    if (!isBuy_) diamondSale_ = ShowSpeedUpOffer(seconds, *txtTime, *txtDiamond);
}

void UiMarket::Btn_SpeedUp_Click() {
    if (!Payment::PayDiamonds(isBuy_ ? diamondSpeedBuy : diamondSale_, "Not enough diamond!")) return;
    PostEvent(EventID::OnSpeedUpMarket, isBuy_);
}
