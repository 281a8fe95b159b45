/*
 * Draws a market slot in one of two modes, chosen by `isBuy_`: goods for the player to buy, or
 * goods that the player has put up for sale. The slot's state lives in the `DataMarket` that
 * `FillData` binds, and `ReLoad` derives the look from it. A tap goes through `OnItem_Click` to
 * `Buy` or `Claim`, which change that record and then redraw.
 */
#include "ui/panels/ItemMarket.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farm/production/MarketManager.h"
#include "farm/production/StoreManager.h"
#include "framework/events/EventDispatcherExtension.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Util.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/Payment.h"
#include "ui/shell/UIToast.h"

void ItemMarket::FillData(DataMarket& dataMarket, bool isBuy) {
    dataMarket_ = &dataMarket;
    isBuy_ = isBuy;
    ReLoad();
}

void ItemMarket::ReLoad() {
    const bool isOpen = dataMarket_->unlocked();
    objLock->SetActive(!isOpen);
    objActive->SetActive(isOpen);
    txtGem->SetText(std::to_string(dataMarket_->gem));
    if (!isOpen) return;
    isBuy_ ? LoadBuy() : LoadSale();
}

void ItemMarket::LoadBuy() {
    const bool isSold = dataMarket_->isSold();
    objEmpty->SetActive(false);
    objSold->SetActive(isSold);
    objBuy->SetActive(!isSold);
    if (isSold) return;
    // An unsold slot without goods is given an offer here, before its product is looked up by
    // name. A sold slot has already returned above and keeps its record.
    if (!MarketManager::GoodsIn(*dataMarket_)) DataManager::MarketAsset()->NewDataMarket(*dataMarket_);
    ShowGoods(DataManager::ProductAsset()->Named(dataMarket_->nameProduct()), false);
}

void ItemMarket::LoadSale() {
    const ProductData* product = MarketManager::GoodsIn(*dataMarket_);
    objSold->SetActive(false);
    objEmpty->SetActive(!product);
    objBuy->SetActive(product != nullptr);
    // Once the sale is complete, the goods show as a coin without a quantity, ready for `Claim`.
    if (product) ShowGoods(*product, MarketManager::IsCompliteSale());
}

void ItemMarket::ShowGoods(const ProductData& product, bool isSoldOut) {
    iconProduct->sprite = isSoldOut ? spCoin : product.icon;
    bgQuantity->SetActive(!isSoldOut);
    txtQuantityProduct->SetText(std::to_string(dataMarket_->countProduct()));
    txtCoinProduct->SetText(Util::Convert(static_cast<double>(ValueOf(product))));
}

int ItemMarket::ValueOf(const ProductData& product) const {
    // A count of 4 with a `cell` of 25 is worth 100. A result too large for an int is capped, not
    // wrapped round.
    return SaturatingMultiply(dataMarket_->countProduct(), product.cell);
}

void ItemMarket::Btn_AddPos_Click() {
    // The unlocked test comes first, so a second tap on a slot that is already open costs no
    // diamonds.
    if (dataMarket_->unlocked() || !Payment::PayDiamonds(dataMarket_->gem, "Not enough diamond!")) return;
    dataMarket_->SetUnlocked(true);
    if (isBuy_) DataManager::MarketAsset()->NewDataMarket(*dataMarket_);
    PostEvent(EventID::OnUnlockSlotMarket, isBuy_);
}

void ItemMarket::OnItem_Click() { isBuy_ ? Buy() : Claim(); }

void ItemMarket::Buy() {
    if (dataMarket_->isSold()) return UIToast::Show("Please wait for the new sale!");
    ProductData& product = DataManager::ProductAsset()->Named(dataMarket_->nameProduct());
    // The coins are only checked here. They are taken in the callback below, together with adding
    // the goods and marking the slot sold, so nothing is paid unless `Admit` runs it.
    if (!Payment::CanPayCoins(ValueOf(product), "Not enough coin!")) return;

    const int count = dataMarket_->countProduct();
    StoreManager::Admit(product, count, [&] {
        CoinManager::AddCoin(-ValueOf(product));
        product.AddTotal(count);
        dataMarket_->SetIsSold(true);
        ReLoad();
    });
}

void ItemMarket::Claim() {
    const ProductData* product = MarketManager::GoodsIn(*dataMarket_);
    if (!product) return;
    if (!MarketManager::IsCompliteSale()) return UIToast::Show("Products are on sale!");
    // Paid before the record is cleared, because `ValueOf` reads the count: with the count already
    // at 0 the payment would be 0.
    CoinManager::AddCoin(ValueOf(*product), &Owner(), nullptr, CoinManager::OverUi);
    dataMarket_->SetNameProduct({});
    dataMarket_->SetCountProduct(0);
    ReLoad();
    PostEvent(EventID::OnClaimCoinMarket);
}

void ItemMarket::OnEmpty_Click() {
    // New goods cannot be added while a completed sale still has goods waiting to be claimed.
    if (MarketManager::IsCompliteSale() && MarketManager::IsNotEmptySale()) {
        return UIToast::Show("Please accept all sales!");
    }
    PostEvent(EventID::OnAddProductMarket, dataMarket_);
}
