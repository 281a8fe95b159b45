/*
 * Opens or closes the queue panel on `OnShowUIFactory`, and passes the factory's id and time on to
 * each slot and then to the main product. `PlayerPrefSave` holds the id of the factory on show,
 * and `Hide` puts `NoFactory` in its place.
 */
#include "ui/panels/UIFactory.h"

#include "data/PlayerPrefSave.h"
#include "farm/production/FactoryQueue.h"
#include "ui/panels/FactorySlots.h"

namespace {

constexpr int NoFactory = -1;

}  // namespace

void UIFactory::OnShowUIFactoryHandle(const MessagerUiFactory& message) {
    if (!message.isShow) return Hide();
    Show();
    PlayerPrefSave::SetIDChoose(message.idFactory);

    const MessageFactory factory{message.idFactory, message.time};
    for (SmallProduct* slot : listSmallProduct) {
        // The slots that it has, and the next one to buy.
        slot->Owner().SetActive(slot->id <= FactoryQueue::Capacity(factory.id));
        // Hidden slots are filled as well, so none keeps the data of another factory.
        slot->FillData(factory);
    }
    mainProduct->OnShowUIFactoryHandle(factory);
}

void UIFactory::ButtonHideHandle() {
    Hide();
    PostEvent(EventID::OnHideToggleSuggestion);
}

void UIFactory::Hide() {
    Panel::Hide();
    PlayerPrefSave::SetIDChoose(NoFactory);
}
