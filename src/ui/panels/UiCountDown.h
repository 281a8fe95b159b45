/// Follows the countdown of the tapped producer, and offers to finish it for diamonds or for a video.
#pragma once

#include "framework/events/Messages.h"
#include "ui/panels/ObjectPanel.h"

class UiCountDown : public ObjectPanel {
public:
    Handle<Image> icon;
    Handle<Image> fill;
    Handle<Label> txtName;
    Handle<Label> txtTime;
    Handle<Label> txtDiamond;
    Sprite spGoldMine;

    /// For a plot, a tree or a pen. `nameCage` picks the animal that stands for a pen's product.
    void Show(std::string key, const ProductData* data, int timecount, std::string_view nameCage = {});
    /// For the gold mine.
    void Show(std::string_view name, std::string key, int timecount);
    void Hide() override;

    void Btn_SpeedUp_Click();
    void Btn_AdsSpeedUp_Click();

private:
    void Enabled() override { Listen(EventID::OnUpdateProgress, &UiCountDown::OnUpdateProgressHandle); }
    void OnUpdateProgressHandle(const MessagerCountDown& message);

    void Open(std::string key, int time, int timecount);
    void ShowTime(int secondsLeft);
    void Finish();

    std::string key_;
    /// In English, for analytics.
    std::string nameProduct_;
    int time_ = 0;  // The whole duration.
    int timeLife_ = 0;
    int diamond_ = 0;  // Always the price on the button.
};
