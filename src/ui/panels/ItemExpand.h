/// One part of a price: coins, or a number of a material, whose shortfall can be bought at a diamond apiece.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class Image;
class Label;
struct ProductData;

class ItemExpand : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtCount;
    Handle<Label> txtDiamond;
    Handle<Object> tick;
    Handle<Object> btnDiamod;
    Sprite spCoin;
    Color color;
    /// For a shortfall.
    Color colorNot;

    void FillData(ProductData& productData, int need);
    void FillDataCoin(int coin);
    /// Shows the player's present stock or balance.
    void Refresh();
    bool isNough() const { return Held() >= need_; }
    /// Pays this part.
    void MinusPoints();

    void Btn_Diamond_Click();

private:
    int Held() const;
    int Missing() const;

    /// None for coins.
    ProductData* data_ = nullptr;
    int need_ = 0;
};
