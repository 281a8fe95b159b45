/*
 * Runs an animal pen: buying animals, feeding them, waiting and collecting. The number of animals
 * and a fed flag for each slot live in `PlayerPrefSave`, while one countdown serves the whole pen.
 * `SetNewID` or `SetOldID` has to come first, since the other steps need the id, `data` and the
 * countdown's key. After that `Raising` marks animals as fed and starts the countdown,
 * `HandleEvent` turns its end into `isHarvest_`, and `Harvest` leads to `Collect`, which makes the
 * animals hungry again.
 */
#include "farm/production/CageController.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/Cage.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/StoreManager.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/ObjFollow.h"
#include "farm/world/SpriteOrder.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UIToast.h"

namespace {

constexpr float LoadTimeDelay = 1;
/// A pen is large, so the camera looks higher than for other things.
constexpr Vec2 PenTapRaise{0, 2.5f};
constexpr Vec2 SpeedUpRaise{0, 2};

// A product outside the table counts toward nothing.
void CountAchievement(std::string_view product) {
    constexpr std::pair<const char*, AchievementRow> Rows[]{{ProductName::Egg, AchievementRow::CollectEggs},
                                                            {ProductName::Milk, AchievementRow::CollectMilk},
                                                            {ProductName::Bacon, AchievementRow::CollectBacon},
                                                            {ProductName::Fleece, AchievementRow::CollectFleece}};
    for (const auto& [name, row] : Rows) {
        if (product == name) AchievementManager::Count(row);
    }
}

}  // namespace

void CageController::Enabled() {
    Listen(EventID::OnSpeedUp, &CageController::OnSpeedUpHandle);
    Listen(EventID::OnViewCamTutorial, &CageController::OnViewCamTutorialHandle);
}

void CageController::SetNewID(int id) {
    Identify(id);
    // A new pen comes with one portion of its feed.
    Feed().AddTotal(1);
    // Clears every slot, not just the occupied ones, so that animals bought later start out
    // hungry.
    for (int slot = 0; slot < SlotCount(); ++slot) PlayerPrefSave::SetAnimalEating(id, slot, 0);
}

void CageController::SetOldID(int id) {
    // Must come before the loop, because `AnimalCount` looks the number up under `idBuilding`.
    Identify(id);
    for (int slot = 0; slot < AnimalCount(); ++slot) Animal(slot).Owner().SetActive(true);
    CallAfter(LoadTimeDelay, &CageController::DelayLoadTime);
}

void CageController::Identify(int id) {
    idBuilding = id;
    data = &DataManager::ProductAsset()->Named(nameProduct);
    // The key joins id and product name, so each pen can tell its own countdown from the others'
    // in `OnSpeedUpHandle`.
    countDownTime->SetKey(std::to_string(id) + data->name);
}

void CageController::DelayLoadTime() {
    for (int slot = 0; slot < AnimalCount(); ++slot) {
        // Only the hungry ones are set here; the look of the fed ones comes from `HandleEvent`.
        if (!IsFed(slot)) Animal(slot).Doi();
    }
    if (FedCount() > 0) StartCountDown();
}

void CageController::StartCountDown() { countDownTime->Init(countDownTime->keyId, data->time); }

void CageController::HandleEvent() {
    isHarvest_ = countDownTime->timeLife() <= 0;
    // The time may have run below zero, and is put back to zero before the progress is posted.
    if (isHarvest_) countDownTime->SetTimeLife(0);
    for (int slot = 0; slot < AnimalCount(); ++slot) {
        if (!IsFed(slot)) {
            Animal(slot).Doi();
        } else if (isHarvest_) {
            Animal(slot).Thuhoach();
        } else {
            Animal(slot).An();
        }
    }
    countDownTime->PostProgress();
}

void CageController::UpdateOrderLayer() {
    SpriteOrder& order = Owner().Get<SpriteOrder>();
    order.LoadOrder(order.nameLayer);
}

// A pen without `data` has not been given its id yet and takes no animals.
bool CageController::Houses(const AnimalDrag& animal) const { return data && animal.nameProduct == nameProduct; }

void CageController::AddCage(AnimalDrag& animal) {
    // Slots fill up from zero, so the count is also the index of the next free one: with 2 animals
    // the newcomer gets slot 2 and the saved count becomes 3. The check for room has to precede
    // `Animal(slot)`, which would be past the last slot in a full pen.
    const int slot = AnimalCount();
    if (!HasRoom()) return UIToast::Show("Cage is full!");

    Object& newcomer = Animal(slot).Owner();
    newcomer.SetActive(true);
    Animal(slot).Doi();
    PlayerPrefSave::SetTotalAnimal(idBuilding, slot + 1);
    // A time that is already saved for the pen is left as it is.
    if (PlayerPrefSave::GetTimeCage(idBuilding) <= 0) PlayerPrefSave::SetTimeCage(idBuilding, data->time);

    ShopData& item = *animal.shopData;
    CoinManager::AddCoin(-item.GetPrice());
    CoinManager::AddExp(item.exp, &newcomer);
    PostEvent(EventID::OnFxPutCoin, newcomer.Position());
    item.AddCountBuild(1);
    SoundManager::Play(nameSound);
    Tutorial::Advance(TutorialStep::BuyChicken, 3, 4);
}

void CageController::Raising() {
    ProductData& feed = Feed();
    if (feed.total() <= 0) return UIToast::Show("Not enough food to feed!");

    for (int slot = 0; slot < AnimalCount(); ++slot) {
        // Animals that are already fed keep their state and show no effect.
        if (IsFed(slot)) continue;
        PostEvent(EventID::OnFxPutIn, MessageFx{&feed, TypePut::PutIn, Animal(slot).Owner().Position()});
        Animal(slot).ChoAn();
        PlayerPrefSave::SetAnimalEating(idBuilding, slot, 1);
    }
    // One portion feeds the whole pen: three hungry animals cost 1, not 3.
    feed.AddTotal(-1);
    StartCountDown();
    Tutorial::Advance(TutorialStep::TendChicken, 2, 3);
}

void CageController::Harvest() {
    if (!isHarvest_) return;
    // `StoreManager` is told how many products would come in, one for each fed animal, and gets
    // the collecting as a callback. Nothing is added to the stock until that runs.
    StoreManager::Admit(*data, FedCount(), [this] { Collect(); });
    Tutorial::Advance(TutorialStep::TendChicken, 6, 7);
}

void CageController::Collect() {
    for (int slot = 0; slot < AnimalCount(); ++slot) {
        // Hungry animals give nothing: with 3 of 4 fed, the stock grows by 3, and experience and
        // the achievement are counted 3 times.
        if (!IsFed(slot)) continue;
        PostEvent(EventID::OnFxPutIn, MessageFx{data, TypePut::Collect, Animal(slot).Owner().Position()});
        data->AddTotal(1);
        Animal(slot).Doi();
        CoinManager::AddExp(data->exp, &Owner());
        PlayerPrefSave::SetTimeCage(idBuilding, 0);
        // Cleared last for the slot, since `IsFed` reads this flag to decide whether the animal
        // gives anything.
        PlayerPrefSave::SetAnimalEating(idBuilding, slot, 0);
        CountAchievement(nameProduct);
    }
    // Makes another `Harvest` return at once until the next countdown has ended.
    isHarvest_ = false;
    countDownTime->Clear();
    SoundManager::Play(Sounds::Harvest);
}

void CageController::PointerUp() {
    // `Release` stands first so that it runs on every pointer-up, even if the pen is not placed or
    // the move UI is showing.
    if (!tap_.Release() || !Owner().Get<Building>().placed || GameShell::IsShowUiMove()) return;
    // An empty pen has nothing to feed or collect, so the tap leads to the shop. It also keeps
    // `AnimalCount() - 1` below from being negative.
    if (AnimalCount() == 0) return PostEvent(EventID::OnShowShop, TypeShop::Animals);

    // A feeding reaches every animal, so if any is hungry the last one bought is.
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Owner().Position() + PenTapRaise,
                                                    .type = ObjectMouseDown::Cage,
                                                    .name = nameFeed,
                                                    .isHarvest = isHarvest_,
                                                    .isRaising = !IsFed(AnimalCount() - 1),
                                                    .timeCount = countDownTime->timeLife(),
                                                    .data = data,
                                                    .nameKey = countDownTime->keyId,
                                                    .nameCage = Owner().name});
    Util::objClick = Owner();
    squash.Play();
    SoundManager::Play(Sounds::Tap);
    SoundManager::Play(nameSound);
    // A tap can complete three sub-steps of this tutorial step, 0 to 1, 3 to 4 and 5 to 6; feeding
    // and harvesting supply 2 to 3 and 6 to 7.
    for (const int subStep : {0, 3, 5}) Tutorial::Advance(TutorialStep::TendChicken, subStep, subStep + 1);
}

void CageController::TriggerBegin(Collider& other) {
    ObjFollow* icon = ObjFollow::ActingOn(Owner(), other, ObjectMouseDown::Cage);
    // An icon with a product is feed and must be of this pen's kind; one without a product
    // harvests. `isTrigger` is set only on an icon that the pen accepts.
    if (!icon || !data || (icon->productData && icon->productData->name != nameFeed)) return;
    icon->isTrigger = true;
    if (icon->productData) {
        Raising();
    } else {
        Harvest();
    }
}

void CageController::OnSpeedUpHandle(const MessagerCountDown& message) {
    // Each enabled pen hears this event, and the key picks the one that is meant.
    if (!data || message.keyId != countDownTime->keyId) return;
    countDownTime->SpeedUp();
    PostEvent(EventID::OnFxPutDiamond, MessageFx{.pos = squash.childScale->Position() + SpeedUpRaise});
}

void CageController::OnViewCamTutorialHandle() {
    using enum TutorialStep;
    if (!Tutorial::IsAt(BuildHenhouse) && !Tutorial::IsAt(BuyChicken) && !Tutorial::IsAt(TendChicken)) return;
    CameraCue::HoldOn(Owner().Position() + TapRaise);
}

int CageController::AnimalCount() const {
    // A saved number outside the range is clamped, so loops over the animals never go past the
    // slots.
    return std::clamp(PlayerPrefSave::GetTotalAnimal(idBuilding), 0, SlotCount());
}

int CageController::FedCount() const {
    int count = 0;
    for (int slot = 0; slot < AnimalCount(); ++slot) count += IsFed(slot) ? 1 : 0;
    return count;
}

// Only a stored 1 means fed; any other value counts as hungry.
bool CageController::IsFed(int slot) const { return PlayerPrefSave::GetAnimalEating(idBuilding, slot) == 1; }

ProductData& CageController::Feed() const { return DataManager::ProductAsset()->Named(nameFeed); }
