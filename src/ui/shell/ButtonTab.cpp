/*
 * Announces a click on a tab as an event, and lets the tab buttons that hear it light up or go
 * dark to match. `OnClick` also selects its own button after posting, which is what lights an
 * achievement tab, as the handler leaves that one alone.
 */
#include "ui/shell/ButtonTab.h"

#include "data/Tutorial.h"
#include "framework/events/Messages.h"

namespace {

/// These steps ask the player to pick a tab of the shop.
void AdvanceTutorial() {
    for (const TutorialStep step :
         {TutorialStep::BuyChicken, TutorialStep::BuildFoodProcessor, TutorialStep::BuildLand}) {
        Tutorial::Advance(step, 1, 2);
    }
}

}  // namespace

void ButtonTab::Enabled() { Listen(EventID::OnClickButtonTab, &ButtonTab::OnClickButtonTabHandle); }

void ButtonTab::OnClick() {
    PostEvent(EventID::OnClickButtonTab, MessagerTab{typeTab, typeShop, tabName});
    Selecet(true);
}

void ButtonTab::Selecet(bool isSelect) {
    select->SetActive(isSelect);
    if (noti) noti->SetActive(false);
}

void ButtonTab::OnClickButtonTabHandle(const MessagerTab& tab) {
    const bool isShopTab = typeTab == TypeTab::TabShop;
    const bool isMine = isShopTab ? tab.typeShop == typeShop : tab.tabName == tabName;
    // An achievement tab lights up only under its own click.
    const bool follows = !isMine || typeTab != TypeTab::Achievement;
    // A tab already in the right state is skipped, which also spares its badge, since `Selecet`
    // hides that either way.
    if (follows && isMine != select->IsActive()) Selecet(isMine);
    if (isShopTab) AdvanceTutorial();
}

void ButtonType::OnClick() {
    PostEvent(EventID::OnClickButtonTab, MessagerTab{.typeTab = typeTab, .tabName = tabName});
}
