/// One slot of the market's panel: goods on offer, the player's goods on sale, room for some, or a slot to unlock.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class Image;
class Label;
struct DataMarket;
struct ProductData;

class ItemMarket : public Component {
public:
    Handle<Object> objLock;
    Handle<Label> txtGem;
    /// An open slot. It holds one of the next three.
    Handle<Object> objActive;
    Handle<Object> objSold;
    Handle<Object> objEmpty;
    /// The goods and their value.
    Handle<Object> objBuy;
    Handle<Image> iconProduct;
    Handle<Object> bgQuantity;
    Handle<Label> txtQuantityProduct;
    Handle<Label> txtCoinProduct;
    /// Stands for goods that have been sold.
    Sprite spCoin;

    void FillData(DataMarket& dataMarket, bool isBuy);
    void ReLoad();

    void Btn_AddPos_Click();
    void OnItem_Click();
    void OnEmpty_Click();

private:
    void LoadBuy();
    void LoadSale();
    void ShowGoods(const ProductData& product, bool isSoldOut);
    void Buy();
    void Claim();
    int ValueOf(const ProductData& product) const;

    DataMarket* dataMarket_ = nullptr;
    bool isBuy_ = true;
};
