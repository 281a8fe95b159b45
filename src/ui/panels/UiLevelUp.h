/// Celebrates a new level: shows what it unlocks, and pays its reward, once or doubled for a video.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "ui/shell/Panel.h"

/// The picture of one unlocked thing.
class ItemLevelUp : public Component {
public:
    Handle<Object> tfScale;
    Handle<Image> icon;

    void FillData(const Sprite& sprite, float scale);
};

class UiLevelUp : public Panel {
public:
    Handle<Label> txtLevel;
    /// The level alone, on the star.
    Handle<Label> txtNumber;
    Handle<Label> txtCoin;
    Handle<Label> txtDiamond;
    /// The caption over the icons.
    Handle<Label> txtDes3;
    Template itemLevel;
    Handle<Object> scrollView;
    Handle<Object> content;

    void Show();
    void Hide() override { Hide({}); }
    /// Without `callBack` the shop hears how many of its items are new.
    void Hide(Action callBack);
    void SpawItem(const Sprite& icon, float scale);
    void LevelUpLoadMiniGame();

    void Btn_Take_Click();
    void Btn_TakeX2_Click();

private:
    void Created() override;

    void ListUnlocks(int level);
    /// Pays the reward that is owed, if any.
    void Pay(int times);
    void Leave();

    int tempCount_ = 0;
    int tempCountShop_ = 0;
};
