/// The popups that pay for watching videos: the gift box, and the offers shown to a player who is short.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/shell/Panel.h"

class Animator;

/// One video for coins that grow with the level.
class UiGiftMain : public Panel {
public:
    Handle<Label> txtCoin;
    Handle<Image> icon;
    Sprite spCoinSmall;
    Sprite spCoinBig;

    void Show();
    void Btn_AdsCoin_Click();

private:
    int coinReward_ = 0;
};

enum class TypeAds { Coin, Diamond };

/// An offer.
struct ItemVideo {
    /// Part of its keys in the save.
    int id = 0;
    TypeAds typeAds = TypeAds::Coin;
    Sprite icon;
    /// What it pays at level 1.
    int coin = 0;
    /// Videos to a payment. At 0 one video pays, and the offer cools down for `time` seconds.
    int countAds = 0;
    int time = 0;

    /// Coins grow with the level, diamonds do not.
    int GetCoin() const;
    bool IsSeries() const { return countAds > 0; }
};

class ItemVideoReward : public GameComponent {
public:
    Handle<Image> icon;
    Handle<Label> txtCoin;
    Handle<Label> txtCountAds;
    Handle<Label> txtTime;
    Handle<Object> btnAds;
    Handle<Object> bgTime;
    /// Waits in its state "hidden" for the trigger "show".
    Handle<Animator> anim;

    /// The videos watched toward the next payment of a series.
    int countAdsView() const;
    /// The seconds of cool-down that were left when it was last brought up to date.
    int timeLife() const;

    void FillData(const ItemVideo& itemVideo);
    /// Brings the cool-down up to date, and keeps it so.
    void ShowCountTime();
    void DelayAnim();
    void On_Click();
    void Oncomplete();

private:
    void Enabled() override;
    void Disabled() override;

    std::string Key(std::string_view stem) const;
    void SetTimeLife(int seconds);
    void CatchUp();
    Routine CountDown();
    void Pay();

    const ItemVideo* itemVideo_ = nullptr;
};

class UiVideoReward : public Panel {
public:
    std::vector<ItemVideo> itemVideos;
    /// A row for each offer.
    std::vector<Handle<ItemVideoReward>> itemVideo;

    void Show();
};
