/*
 * Turns a tapped object into a paged row of entries to drag. `Show` gets the list from `Offers`,
 * and `LoadToggleSuggestion` lays out one page of it, again whenever the next-page button posts
 * its event. A null pointer in the list is a valid entry and stands for the harvest, so code that
 * reads the list has to allow for it. The start of a drag spawns the icon that follows it and,
 * except for a factory, closes the picker.
 */
#include "ui/panels/UiSuggestions.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/ui/Image.h"
#include "farm/production/GarbageController.h"
#include "farm/world/ObjFollow.h"
#include "framework/pool/ObjectPool.h"
#include "ui/panels/ItemDrag.h"
#include "ui/panels/UiRequirements.h"

namespace {

/// The crops that are open, and the next one to open.
std::vector<ProductData*> Seeds() {
    const ProductAsset& products = *DataManager::ProductAsset();
    std::vector<ProductData*> seeds = products.GetListType(TabName::Crops);
    // The crop still to be unlocked goes last, behind the open ones; there may be none left.
    if (ProductData* next = products.GetProductUnlockNext(TabName::Crops)) seeds.push_back(next);
    return seeds;
}

}  // namespace

void ToggleSuggestions::FillData(int count) {
    // Rounds up to whole pages: 11 products give (11 + 4) / 5 = 3, and 0 give 0. The number of
    // dots is the upper limit.
    tempCount_ = std::min((count + PageSize - 1) / PageSize, static_cast<int>(toggles.size()));
    int page = 0;
    for (Image* dot : toggles) dot->Owner().SetActive(page++ < tempCount_);
    btnNext->SetActive(tempCount_ > 1);
}

void ToggleSuggestions::SelectToggle(int index) {
    tempIndex_ = index;
    int page = 0;
    for (Image* dot : toggles) dot->sprite = page++ == index ? spOn : spOff;
}

void ToggleSuggestions::Btn_Next_Click() {
    // Wraps around: with 3 pages the index runs 0, 1, 2 and then 0 again. The selection comes
    // before the event, which carries the new `tempIndex_`.
    SelectToggle(tempIndex_ + 1 < tempCount_ ? tempIndex_ + 1 : 0);
    PostEvent(EventID::OnLoadToggleSuggestion, tempIndex_);
}

void UiSuggestions::Show(const MessageObject& msg) {
    Panel::Show();
    objectMouseDown_ = msg.type;
    // Switched off first, so that `LoadToggleSuggestion` switching it on again runs its `Enabled`,
    // which puts the dots back on the first page.
    do_list->Owner().SetActive(false);
    tempList_ = Offers(msg);
    LoadToggleSuggestion(0);

    // Sized for the first page, and kept for the later ones: with 5 rows, 7 products give 5
    // columns and 2 products give 2.
    const auto columns = static_cast<float>(std::min(tempList_.size(), itemDrags.size()));
    const bool isLow = msg.type == ObjectMouseDown::Crops || msg.type == ObjectMouseDown::Cage;
    bubble->SetWidth(columns * entryWidth + 2 * bubbleMargin).SetAnchoredPosition({0, isLow ? lowY : highY});
    bubble->Owner().SetActive(!tempList_.empty());
}

void UiSuggestions::Hide() {
    PostEvent(EventID::OnShowUIFactory, MessagerUiFactory{.isShow = false});
    PostEvent(EventID::OnZoomCamera, false);
    Panel::Hide();
    if (Tutorial::IsAt(TutorialStep::BuyChicken, 0)) Tutorial::Redraw();
}

void UiSuggestions::LoadToggleSuggestion(int index) {
    // The bubble names an entry of the page before.
    uiRequirements->Owner().SetActive(false);
    // Page 1 starts at entry 1 * 5 = 5 however many rows there are, so `itemDrags` has to hold
    // `PageSize` rows; with fewer, entries between two pages would not be shown.
    auto next = static_cast<std::size_t>(index) * ToggleSuggestions::PageSize;
    for (ItemDrag* row : itemDrags) {
        // Rows past the end of the list are switched off: the second page of 7 products shows 2
        // rows.
        const bool isUsed = next < tempList_.size();
        row->Owner().SetActive(isUsed);
        if (isUsed) row->FillData(tempList_[next++], objFollows, objectMouseDown_, GetIconHarvest(objectMouseDown_));
    }
    do_list->Owner().SetActive(tempList_.size() > itemDrags.size());
    do_list->FillData(static_cast<int>(tempList_.size()));
}

Sprite UiSuggestions::GetIconHarvest(ObjectMouseDown kind) const {
    using enum ObjectMouseDown;
    if (kind == Crops) return spSickle;
    return kind == Cage || kind == Factory || kind == OldTree ? spBasket : Sprite{};
}

void UiSuggestions::Enabled() {
    Listen(EventID::OnDragItem, &UiSuggestions::OnDragItemHandle);
    Listen(EventID::OnLoadToggleSuggestion, &UiSuggestions::LoadToggleSuggestion);
    Listen(EventID::OnHideToggleSuggestion, &UiSuggestions::Hide);
    Listen(EventID::OnShowRequirements, &UiSuggestions::OnShowRequirementsHandle);
}

void UiSuggestions::OnDragItemHandle(const MessagerDragItem& message) {
    ObjectPool::CreatePool(objFollows);
    ObjectPool::Spawn<ObjFollow>(objFollows, message.pos)
        .FillData(message.productData, message.typeObject, GetIconHarvest(message.typeObject));
    uiRequirements->Owner().SetActive(false);
    // Over a factory the picker stays open, so another recipe can be dragged right away.
    if (message.typeObject != ObjectMouseDown::Factory) Hide();
}

void UiSuggestions::OnShowRequirementsHandle(const ProductData& product) {
    constexpr int InMinWidth = 2;
    uiRequirements->Owner().SetActive(true);
    if (product.tabName == TabName::Crops) {
        uiRequirements->ShowCoin(product);
    } else {
        uiRequirements->Show(product);
    }
    // The floor of 0 keeps short lists at `minWith`: 1 or 2 requirements add nothing, 4 add 2 *
    // `currentWith`.
    const int further = std::max(static_cast<int>(product.requirements.size()) - InMinWidth, 0);
    bgRequiment->SetWidth(minWith + currentWith * static_cast<float>(further));
}

std::vector<ProductData*> UiSuggestions::Offers(const MessageObject& msg) const {
    const ProductAsset& products = *DataManager::ProductAsset();
    std::vector<ProductData*> offers;
    switch (msg.type) {
        // The vector type is spelled out because `?:` takes no bare braced list as an operand.
        case ObjectMouseDown::Crops: return msg.isHarvest ? std::vector<ProductData*>{nullptr} : Seeds();
        case ObjectMouseDown::Garbage: return {&products.Named(GarbageController::ToolFor(msg.name))};
        case ObjectMouseDown::Factory: return DataManager::FactoryAsset()->GetAllProductFactory(msg.name);
        case ObjectMouseDown::OldTree: return {msg.isHarvest ? nullptr : &products.Named(ProductName::Saw)};
        case ObjectMouseDown::Cage:
            Log::Info("Name of Product: {}", msg.name);
            // Both flags can be set at once; the harvest then comes first and the product second.
            if (msg.isHarvest) offers.push_back(nullptr);
            if (msg.isRaising) offers.push_back(&products.Named(msg.name));
            return offers;
        default: return offers;
    }
}
