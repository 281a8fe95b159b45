/// The side of the store's panel on which the player says how many of a product go into a sale slot.
#pragma once

#include "framework/GameComponent.h"

class Image;
class Label;
struct DataMarket;
struct ProductData;

class InfoMarket : public GameComponent {
public:
    Handle<Label> txtName;
    // Before a product is picked, and after.
    Handle<Object> objEmpty;
    Handle<Object> objActive;
    Handle<Image> icon;
    Handle<Label> txtCount;
    Handle<Label> txtCoin;

    void Show(DataMarket& dataMarket);
    void SetDataMarketCurrent(DataMarket& dataMarket) { dataMarket_ = &dataMarket; }
    void FillData(ProductData& data);
    void ReLoad();

    void Btn_Add_Click() { SetCount(count_ + 1LL); }
    void Btn_Subtract_Click() { SetCount(count_ - 1); }
    void Btn_Max_Click();
    void Btn_Load_Click();

private:
    void Enabled() override { Listen(EventID::OnItemStoreClick, &InfoMarket::FillData); }

    /// Keeps it between 1 and the stock.
    void SetCount(long long count);

    DataMarket* dataMarket_ = nullptr;
    ProductData* data_ = nullptr;
    int count_ = 1;
};
