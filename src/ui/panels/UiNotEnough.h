/// Offers a missing tool or material for diamonds or for a video.
#pragma once

#include "framework/events/Messages.h"
#include "ui/shell/Panel.h"

class ItemExpand;

class UiNotEnough : public Panel {
public:
    Handle<Label> txtName;
    /// Only the first is used.
    std::vector<Handle<ItemExpand>> itemExpand;

    void Show(const MessagerUiNotEnought& msg);
    void DisableAllItem();
    void Btn_BuyAds_Click();

private:
    ProductData* product_ = nullptr;
};
