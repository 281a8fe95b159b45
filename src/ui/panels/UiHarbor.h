/// The harbor's panel: the player loads the ship with one of its orders, and can pay to shorten the waits.
#pragma once

#include "ui/panels/OrderDetails.h"
#include "ui/shell/Panel.h"

class ItemOrderHarbor;

class UiHarbor : public Panel {
public:
    Template orderHarbor;
    Handle<Object> contentOrder;

    /// The selected slot while it is usable: its order, the sailing time and the buttons.
    Handle<Object> objActive;
    OrderDetails details;
    Handle<Label> txtTimeSend;
    /// The selected slot while it cools down: the time left, and the price of skipping it.
    Handle<Object> objDelete;
    Handle<Label> txtTimeDelete;
    Handle<Label> txtDiamondDelete;
    /// The ship while it is away: the time left, and the price of calling it home.
    Handle<Object> objTimeSend;
    Handle<Label> txtTime;
    Handle<Label> txtDiamond;

    void Show();

    void Btn_Send_Click();
    void Btn_DeleteOrder_Click();
    void Btn_SpeedUp_Click();
    void Btn_SpeedUpDelete_Click();

private:
    void Enabled() override;

    void FillSlots();
    void ShowShipTime(int seconds);
    void ShowCoolDown();
    void OnItemOrderHarborClickHandle(ItemOrderHarbor& slot);

    Handle<ItemOrderHarbor> itemOrderHarbor_;
    int diamondSend_ = 0;
    int diamondDelete_ = 0;
};
