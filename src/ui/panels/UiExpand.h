/// Asks for the coins and materials that open a map area or, as a second instance, start the gold mine.
#pragma once

#include "framework/events/Messages.h"
#include "ui/shell/Panel.h"

class ItemExpand;

enum class TypePopup { Expand, GoldMine };

class UiExpand : public Panel {
public:
    TypePopup typePopup = TypePopup::Expand;
    /// The coins, and then one row for each of `nameItem`.
    std::vector<Handle<ItemExpand>> itemNeeds;
    std::vector<std::string> nameItem;

    void Show(const MessageObject& msg);
    /// Shows the present balance and stock.
    void Refresh();
    void Btn_Expand_Click();

private:
    int idMap_ = 0;
};
