/// The order board's panel: the player picks one of the truck's orders, and sends it or throws it away.
#pragma once

#include "ui/panels/OrderDetails.h"
#include "ui/shell/Panel.h"

class Animator;
struct OrderData;

/// One order's note.
class ItemOrder : public GameComponent {
public:
    /// Its "click" is set while this is the selected order.
    Handle<Animator> anim;
    OrderReward reward;
    Handle<Object> tick;

    /// The book's first order selects itself.
    void FillData(OrderData& orderNeed);
    void On_Item_Click();

private:
    void Enabled() override;

    void OnItemOrderClickHandle(const OrderData& selected);
    void OnResetOrderHandle(const OrderData& replaced);

    OrderData* orderNeed_ = nullptr;
};

class UiOrder : public Panel {
public:
    Template itemOrder;
    Handle<Object> contentOrder;
    Handle<Label> txtNameOrder;
    OrderDetails details;
    Handle<Image> fillBonus;
    Handle<Label> txtBonus;

    void Show();
    void LoadFillBonus();

    void Btn_Close_Click();
    void Btn_Send_Click();
    void Btn_DeleteOrder_Click();

private:
    void Enabled() override;

    void OnItemOrderClickHandle(OrderData& order);
    void LendFirstOrder();

    OrderData* orderView_ = nullptr;
};
