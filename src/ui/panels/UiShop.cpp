/*
 * Runs a drawer of shop rows, whose open state is kept apart from the panel's own. A request to
 * show the shop and a click on a tab meet in one place: `OnShowShopHandle` posts the tab event,
 * and `OnClickButtonTabHandle` stores the type and rebuilds the rows from the pool. The type is
 * remembered, so the button reopens the drawer on the same tab.
 */
#include "ui/panels/UiShop.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/pool/ObjectPool.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/panels/ItemShop.h"
#include "ui/shell/ButtonTab.h"

void UiShop::Enabled() {
    Listen(EventID::OnClickButtonTab, &UiShop::OnClickButtonTabHandle);
    Listen(EventID::OnDragItem, &UiShop::OnDragItemHandle);
    Listen(EventID::OnShowShop, &UiShop::OnShowShopHandle);
    Listen(EventID::OnHidePopupLevelUp, &UiShop::OnHidePopupLevelUpHandle);
}

void UiShop::Show() {
    scrollRect->scrolls = !Tutorial::IsRunning();
    Panel::Show();
    AnalyticsManager::LogEvent("shop_open", AnalyticsManager::LevelAndTime());
}

void UiShop::SetDrawerOpen(bool isOpen) {
    isShow_ = isOpen;
    anim->SetBool("show", isOpen);
    // Read again at each move of the drawer, since the tutorial may have started or ended after
    // `Show`.
    scrollRect->scrolls = !Tutorial::IsRunning();
}

void UiShop::Btn_Shop_Click() {
    SetDrawerOpen(!isShow_);
    noti->SetActive(false);
    InstanceItemShop(typeShopCurrent_);
    for (ButtonTab* tab : tabs) tab->Selecet(tab->typeShop == typeShopCurrent_);

    using enum TutorialStep;
    for (const TutorialStep step : {BuildHenhouse, BuyChicken, BuildFoodProcessor, BuildLand}) {
        Tutorial::Advance(step, 0, 1);
    }
}

void UiShop::InstanceItemShop(TypeShop typeShop) {
    ObjectPool::CreatePool(prItemShop);
    ObjectPool::RecycleChild(*content);
    for (ShopData* item : DataManager::ShopAsset()->GetListItemShop(typeShop)) {
        ObjectPool::Spawn<ItemShop>(prItemShop, content).FillData(*item);
    }
}

void UiShop::OnShowShopHandle(TypeShop typeShop) {
    SetDrawerOpen(true);
    PostEvent(EventID::OnClickButtonTab, MessagerTab{.typeTab = TypeTab::TabShop, .typeShop = typeShop});
}

void UiShop::OnClickButtonTabHandle(const MessagerTab& message) {
    if (message.typeTab != TypeTab::TabShop) return;
    // Picking the current tab again keeps the scroll position; only a change of type resets it.
    if (message.typeShop != typeShopCurrent_ && !Tutorial::IsRunning()) scrollRect->ScrollTo(0);
    typeShopCurrent_ = message.typeShop;
    InstanceItemShop(typeShopCurrent_);
}

void UiShop::OnDragItemHandle(const MessagerDragItem& message) {
    if (!message.productData) SetDrawerOpen(false);
}

void UiShop::OnHidePopupLevelUpHandle(int unlockedCount) {
    // A level that unlocks nothing leaves the badge as it was, so it does not come up with a 0.
    if (Tutorial::IsRunning() || unlockedCount <= 0) return;
    noti->SetActive(true);
    txtCountNoti->SetText(std::to_string(unlockedCount));
}
