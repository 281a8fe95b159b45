/*
 * Fills a picker entry from a product or from a plain tool sprite, and turns a drag on it into an
 * `OnDragItem` event that carries what the last `FillData` stored. A factory entry hides only its
 * icon once dragged, and `OnThaTayFactoryHandle` brings that back for the same product; other
 * kinds hide the entry's whole object.
 */
#include "ui/panels/ItemDrag.h"

#include "data/Tutorial.h"
#include "data/tables/ProductAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

void ReportDragToTutorial() {
    using enum TutorialStep;
    Tutorial::Advance(SowAndHarvest, 4, 5);
    for (const TutorialStep step :
         {SowAndHarvest, BuildHenhouse, TendChicken, BuildFoodProcessor, MakeFeed, BuildLand, BakeBread, ClearTree})
        Tutorial::Advance(step, 1, 2);
}

}  // namespace

void ItemDrag::FillData(ProductData* product, const Template& follower, ObjectMouseDown kind, const Sprite& sprite) {
    data_ = product;
    follower_ = follower;
    typeObject_ = kind;

    icon->Owner().SetActive(true);
    icon->sprite = !product ? sprite : product->unlocked() ? product->icon : product->iconLock;
    objCount->SetActive(product != nullptr);
    if (product) txtCount->SetText(std::to_string(product->total()));
    txtDesFood->SetActive(product && product->tabName == TabName::FoodPet);
    objInfo->SetActive(HasInfo());
}

void ItemDrag::Btn_Info_Click() {
    if (HasInfo()) PostEvent(EventID::OnShowRequirements, data_);
}

void ItemDrag::On_Drag_Item() {
    // A locked product cannot be dragged, nor can an entry whose icon is still hidden from an
    // earlier drag.
    if (!AlphaGroup::AllowsInput(Owner()) || (data_ && !data_->unlocked()) || !icon->Owner().IsActive()) return;
    const Vec2 position = Owner().Get<UiRect>().WorldPosition();
    (typeObject_ == ObjectMouseDown::Factory ? icon->Owner() : Owner()).SetActive(false);
    PostEvent(EventID::OnDragItem,
              MessagerDragItem{.obj = follower_, .pos = position, .productData = data_, .typeObject = typeObject_});
    ReportDragToTutorial();
}

void ItemDrag::OnThaTayFactoryHandle(const ProductData* product) {
    // Compared by address, so only the entry filled with this very product gets its icon back.
    if (product == data_) icon->Owner().SetActive(true);
}

bool ItemDrag::HasInfo() const {
    // A crop has info even when it lists no requirements. The null test comes first because tool
    // entries have no product.
    return data_ && data_->unlocked() && (data_->tabName == TabName::Crops || !data_->requirements.empty());
}
