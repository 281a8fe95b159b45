/*
 * Picks how many of one product go on sale: FillData() has to set the product before the count can
 * be changed or loaded into the market entry given to Show().
 */
#include "ui/panels/InfoMarket.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Util.h"

void InfoMarket::Show(DataMarket& dataMarket) {
    SetDataMarketCurrent(dataMarket);
    txtName->SetText(Translate("Pick an item"));
    objEmpty->SetActive(true);
    objActive->SetActive(false);
}

void InfoMarket::FillData(ProductData& data) {
    data_ = &data;
    objEmpty->SetActive(false);
    objActive->SetActive(true);
    txtName->SetText(data.GetName());
    icon->sprite = data.icon;
    SetCount(1);
}

void InfoMarket::ReLoad() {
    txtCount->SetText(fmt::format("{}/{}", count_, data_->total()));
    txtCoin->SetText(Util::Convert(static_cast<double>(SaturatingMultiply(count_, data_->cell))));
}

void InfoMarket::SetCount(long long count) {
    // The upper bound is at least 1, as std::clamp needs: a stock of 0 still gives a count of 1.
    count_ = static_cast<int>(std::clamp<long long>(count, 1, std::max(data_->total(), 1)));
    ReLoad();
}

void InfoMarket::Btn_Max_Click() { SetCount(data_->total()); }

void InfoMarket::Btn_Load_Click() {
    // Stops that count of 1 when the stock is 0.
    if (count_ > data_->total()) return;
    dataMarket_->SetNameProduct(data_->name);
    dataMarket_->SetCountProduct(count_);
    data_->AddTotal(-count_);
    PostEvent(EventID::OnLoadProductSale, data_);
}
