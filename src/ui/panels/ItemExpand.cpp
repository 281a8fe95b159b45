/*
 * Shows one part of a price as held against needed, and settles it from a product's stock or from
 * the coins, depending on whether `data_` is set. Nothing here listens for changes, so `Refresh`
 * must be called again after stock or balance moves elsewhere.
 */
#include "ui/panels/ItemExpand.h"

#include "data/Amounts.h"
#include "data/tables/ProductAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/Payment.h"

void ItemExpand::FillData(ProductData& productData, int need) {
    data_ = &productData;
    need_ = need;
    Refresh();
}

void ItemExpand::FillDataCoin(int coin) {
    data_ = nullptr;
    need_ = coin;
    Refresh();
}

void ItemExpand::Refresh() {
    icon->sprite = data_ ? data_->icon : spCoin;
    txtCount->SetText(fmt::format("{}/{}", Held(), need_));
    txtCount->color = isNough() ? color : colorNot;
    txtDiamond->SetText(std::to_string(Missing()));
    tick->SetActive(isNough());
    // Coins get no diamond button, which is why `Btn_Diamond_Click` uses `data_` without a test.
    btnDiamod->SetActive(data_ && !isNough());
}

void ItemExpand::MinusPoints() {
    if (data_) {
        data_->AddTotal(-need_);
    } else if (need_ > 0) {
        CoinManager::AddCoin(-need_);
    }
}

void ItemExpand::Btn_Diamond_Click() {
    const int diamond = Missing();
    if (!Payment::PayDiamonds(diamond)) return;
    data_->AddTotal(diamond);
    SoundManager::Play(Sounds::Shine);
    Refresh();
}

int ItemExpand::Held() const { return data_ ? data_->total() : CoinManager::totalCoin(); }

// Widened to 64 bits so that the subtraction cannot overflow. A need of 5 with 3 held gives 2;
// with 8 held it gives -3, which becomes 0.
int ItemExpand::Missing() const { return std::max(Limited(std::int64_t{need_} - Held()), 0); }
