/// The shop: a button, and the drawer of tabs and rows that it opens. `uIAnimation` shows and hides both.
#pragma once

#include "framework/events/Messages.h"
#include "ui/shell/Panel.h"

class Animator;
class ButtonTab;
class ScrollView;

class UiShop : public Panel {
public:
    /// Moves the drawer, by its boolean "show".
    Handle<Animator> anim;
    Template prItemShop;
    Handle<ScrollView> scrollRect;
    Handle<Object> content;
    std::vector<Handle<ButtonTab>> tabs;
    /// The badge that counts what a new level has unlocked.
    Handle<Object> noti;
    Handle<Label> txtCountNoti;

    void Show();
    /// Closes the drawer; the button stays.
    void Hide() override { SetDrawerOpen(false); }
    bool IsDrawerOpen() const { return isShow_; }
    void Btn_Shop_Click();
    /// Fills the drawer with the rows of a tab.
    void InstanceItemShop(TypeShop typeShop);

private:
    void Enabled() override;

    void OnClickButtonTabHandle(const MessagerTab& message);
    void OnDragItemHandle(const MessagerDragItem& message);
    void OnShowShopHandle(TypeShop typeShop);
    void OnHidePopupLevelUpHandle(int unlockedCount);
    void SetDrawerOpen(bool isOpen);

    bool isShow_ = false;
    TypeShop typeShopCurrent_ = TypeShop::Farms;
};
