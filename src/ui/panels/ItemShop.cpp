/*
 * Works out what the shop offers of an item at the player's level, draws the row from that, and
 * lets a drag lift the item out. `OfferOf` serves both `IsOnOffer` and `FillData`, so the two
 * follow the same rules. `DragItemShop` is armed on a press if the row is available, moves its
 * follower with the finger, and past `PullDistance` posts `OnDragItem`. The row must have been
 * filled before that, since the drag reads its data and its overlay.
 */
#include "ui/panels/ItemShop.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UIToast.h"

namespace {

/// A drag that climbs more steeply than this pulls the row; a flatter one scrolls the shop.
constexpr float PullSlope = 0.3f;

/// What the shop offers of one item now.
struct Offer {
    int limit = 0;
    /// The level at which the next one can be built.
    int levelUnlock = 0;
    bool isBoughtOut = false;

    bool IsOpenAt(int level) const { return !isBoughtOut && level >= levelUnlock; }
};

// The limit grows by `NumUnlockLand` for each level above 1: with a `quantityBuild` of 2, a
// `NumUnlockLand` of 3 and level 4 it is 2 + 3 * 3 = 11. Below the limit the next land is open
// now; at the limit the row names the next level. Reaching `MaxLand` closes the row at any level.
Offer LandOffer(const ShopData& land, int level) {
    const GameConfig& config = *DataManager::GameConfig();
    const int limit = SaturatingAdd(land.quantityBuild, SaturatingMultiply(config.NumUnlockLand, level - 1));
    return {limit, land.countBuild() < limit ? level : SaturatingAdd(level, 1), land.countBuild() >= config.MaxLand};
}

Offer OfferOf(const ShopData& item, int level) {
    if (item.index == ShopRow::Land) return LandOffer(item, level);

    const bool isReached = level >= item.levelUnlock;
    // Below the item's own level that level is named. Once it is reached, `TierLevel` takes over,
    // and `IsOpenAt` tests the player's level against it.
    Offer offer{item.quantityBuild, isReached ? item.TierLevel() : item.levelUnlock};
    if (item.typeShop == TypeShop::Animals) {
        // Scaled by the count of cages: 4 with 2 cages gives 8. Below the unlock level the
        // unscaled number is shown.
        if (isReached) offer.limit = SaturatingMultiply(offer.limit, DataManager::ShopAsset()->GetCountBuildCage(item));
    } else if (item.typeShop != TypeShop::Decorations) {
        // Animals and decorations do not get here, so their count alone never marks them as bought
        // out.
        offer.isBoughtOut = item.countBuild() >= offer.limit;
    }
    return offer;
}

}  // namespace

bool ItemShop::IsOnOffer(const ShopData& item) {
    const int level = PlayerPrefSave::Level();
    return OfferOf(item, level).IsOpenAt(level);
}

void ItemShop::FillData(ShopData& shopData) {
    shopData_ = &shopData;
    icon->sprite = shopData.spIcon;
    txtName->SetText(shopData.GetName());
    txtExp->SetText(fmt::format("+{}", shopData.exp));
    txtPrice->SetText(Util::Convert(static_cast<double>(shopData.GetPrice())));

    const int level = PlayerPrefSave::Level();
    const Offer offer = OfferOf(shopData, level);
    const bool isAvailable = offer.IsOpenAt(level);
    objUnLock->SetActive(isAvailable);
    objLock->SetActive(!isAvailable);
    txtCount->SetText(fmt::format("{}/{}", shopData.countBuild(), offer.limit));
    // A decoration that is open shows no count.
    txtCount->Owner().SetActive(shopData.typeShop != TypeShop::Decorations || !isAvailable);
    txtLevelLock->SetText(offer.isBoughtOut ? Translate("Bought out")
                                            : fmt::format("{} {}", Translate("Unlock level"), offer.levelUnlock));
}

void DragItemShop::Created() { startPos_ = dragRectTranform->AnchoredPosition(); }

// Disarming matters as much as the move back: after a pull, further moves of the same press do
// nothing, so one press brings out at most one item.
void DragItemShop::SnapBack() {
    allowInstantiate_ = false;
    dragRectTranform->SetAnchoredPosition(startPos_);
}

void DragItemShop::OnPointerDown(const PointerEvent& /*event*/) { allowInstantiate_ = item->IsAvailable(); }

bool DragItemShop::ClaimsDrag(const PointerEvent& event) const {
    // With 10 across, a climb of 4 claims the drag, since 4 > 3, and a climb of 2 does not. Level
    // and downward moves never do.
    return allowInstantiate_ && event.delta.y > PullSlope * std::abs(event.delta.x);
}

void DragItemShop::OnDrag(const PointerEvent& event) {
    if (!allowInstantiate_) return;
    if (PlayerPrefSave::Coin() < item->Data().GetPrice()) return UIToast::Show("Not enough coin to buy!");

    // The canvas scale turns the pointer's movement into UI units, the measure of `PullDistance`:
    // a delta of 30 at a scale of 2 moves the follower by 15.
    const Vec2 position = dragRectTranform->AnchoredPosition() + event.delta / GameShell::Canvas()->ScaleFactor();
    dragRectTranform->SetAnchoredPosition(position);
    if (position.y - startPos_.y > PullDistance) PullOut();
}

void DragItemShop::PullOut() {
    // Done before any event goes out, so listeners find the row at rest and disarmed.
    SnapBack();
    ShopData& data = item->Data();
    SoundManager::Play(Sounds::Tap);
    PostEvent(EventID::OnDragItem, MessagerDragItem{.obj = data.templates,
                                                    .pos = PointerInWorld(),
                                                    .item = item,
                                                    .shopData = &data,
                                                    .typeObject = ObjectMouseDown::Building});
    // `UIMove::Hide` posts the matching release once no building is pending.
    PostEvent(EventID::OnLockCamera, true);

    Tutorial::Advance(TutorialStep::BuildHenhouse, 1, 2);
    Tutorial::Advance(TutorialStep::BuyChicken, 2, 3);
    Tutorial::Advance(TutorialStep::BuildFoodProcessor, 2, 3);
    if (Tutorial::IsAt(TutorialStep::BuildLand, 2)) Tutorial::Redraw();
}
