/// The market. It refills the goods on offer at set hours of the day, and sells the player's against one countdown.
#pragma once

#include "framework/GameComponent.h"

class CountDownTime;
struct DataMarket;
struct MessageObject;
struct ProductData;

class MarketManager : public GameComponent {
public:
    static inline Handle<MarketManager> Instance;

    Handle<CountDownTime> countDown;
    /// The hours of the refills, from the earliest; at least one.
    std::vector<int> timeOpenSell;
    // Shown from the market's level on.
    Handle<Object> objUnlock;
    Handle<Object> objGranma;
    /// Shown when the market opens.
    std::vector<Handle<Object>> particleUnlock;

    /// The sale has ended, and its coins wait.
    static bool IsCompliteSale() { return Instance->isCompliteSale_; }
    static bool IsNotEmptySale();
    static int SaleSecondsLeft();
    /// The first hour whose refill is still to come today; 0 when none is.
    static int TimeNextSell();
    /// Like `TimeNextSell`, but after the day's last refill it is tomorrow's first.
    static int HourOfNextGoods();
    static Vec2 position() { return Instance->Owner().Position(); }
    /// What the slot holds, or none. A slot that holds something unusable is logged and emptied.
    static ProductData* GoodsIn(DataMarket& slot);

    /// For the countdown's tick.
    void EventCountDownTimeHandle();

private:
    void Created() override { Instance = this; }
    void Enabled() override;
    void FirstFrame() override;

    void LoadMarketSell();
    void StartSale();
    void ShowStall();

    void OnLoadProductSaleHandle(const ProductData& product);
    void OnSpeedUpMarketHandle(bool isBuy);
    void OnClaimCoinMarketHandle();
    void OnHidePopupLevelUpHandle();
    void OnClickObjectHandle(const MessageObject& message);

    bool isCompliteSale_ = false;
};
