/// The market's panel, with a tab of goods to buy and a tab of slots in which the player sells.
#pragma once

#include "framework/Enums.h"
#include "ui/shell/Panel.h"

class ItemMarket;
struct MessagerTab;

class UiMarket : public Panel {
public:
    Handle<Label> txtName;
    /// Row i shows slot i.
    std::vector<Handle<ItemMarket>> itemMarket;
    /// The wait for new goods or for the sale's end, and the price of skipping it.
    Handle<Object> objTime;
    Handle<Label> txtDesTime;
    Handle<Label> txtTime;
    Handle<Label> txtDiamond;
    /// Takes the place of `objTime` while no sale is running.
    Handle<Object> objEmpty;
    /// The price of new goods now.
    int diamondSpeedBuy = 5;
    /// The price of ending a sale, until its seconds are known.
    int diamondSpeedSell = 5;

    void Show(TabName tabName);
    /// Shows every open slot, and the next one to unlock.
    void FillData();
    void LoadEmpty();
    void DisableAllItem();

    void Btn_SpeedUp_Click();

private:
    void Created() override { diamondSale_ = diamondSpeedSell; }
    void Enabled() override;

    void ShowTab(bool isBuy);
    void OnClickButtonTabHandle(const MessagerTab& tab);
    void OnCountDownTimeMarketHandle(int seconds);

    bool isBuy_ = true;
    int diamondSale_ = 0;
};
