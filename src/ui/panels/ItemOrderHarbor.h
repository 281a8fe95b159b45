/// One slot of the ship's orders. After its order is sent or thrown away it cools down, on the wall clock, whether or
/// not the panel or the game is open.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/GameComponent.h"
#include "ui/panels/OrderDetails.h"

struct OrderHarborData;

class ItemOrderHarbor : public GameComponent {
public:
    Handle<Image> bgItem;
    Sprite spActive;
    Sprite spSelect;
    /// The usable look.
    Handle<Object> objActive;
    Handle<Image> icon;
    OrderReward reward;
    Handle<Object> objTick;
    /// The cooling look.
    Handle<Object> objTime;
    Handle<Label> txtTime;
    /// Each second of a cool-down.
    Signal<> ticked;

    void FillData(OrderHarborData& order);
    void Item_Click();
    void SelectOrder(bool isSelect);
    /// Runs until the cool-down is over, and then selects the slot.
    void StartCountdown();

    OrderHarborData& order() const { return *order_; }
    /// The seconds of cool-down that were left at the last tick.
    int timeCount() const;

private:
    void Enabled() override;

    void OnItemOrderHarborClickHandle(const ItemOrderHarbor& selected) { SelectOrder(&selected == this); }
    void OnResetOrderHarborHandle(const OrderHarborData& replaced);
    void OnSpeedUpDeledeHarborHandle(const ItemOrderHarbor& slot);

    void SetTimeCount(int seconds);
    void ShowCoolDown();
    Routine CountDown();

    OrderHarborData* order_ = nullptr;
    Handle<Task> countDown_;
};
