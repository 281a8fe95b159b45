/// What a product of the action picker takes: its ingredients, or the price of its seed.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class Image;
class Label;
struct ProductData;
struct Requirement;

class ItemShowRequirement : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtCount;
    Color color;
    /// For a stock that is short.
    Color colorNot;
    Sprite spCoin;

    /// Goes back to the pool when there is no such product.
    void FillData(const Requirement& requirement);
    void FillData(int coin);
};

class UiRequirements : public Component {
public:
    Handle<Label> txtName;
    Handle<Object> content;
    Template itemShowRequirement;

    void Show(const ProductData& data);
    void ShowCoin(const ProductData& data);

private:
    void Begin(const ProductData& data);
    ItemShowRequirement& AddRow();
};
