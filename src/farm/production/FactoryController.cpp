/*
 * Runs a factory on two saved things: its queue, and the seconds left of the first product.
 * `AddProduct` pays the ingredients and queues; the routine `Work` counts the seconds down, and
 * `FinishProduct` moves the first product to the tray and gives the next one its time. `SetOldID`
 * hands the time away to the same routine, so goods finished during an absence take the same path.
 * Each change to `listDataWaiting_` must be followed by `StoreQueue`, which keeps the save and
 * `data` in step with it.
 */
#include "farm/production/FactoryController.h"

#include "data/DataManager.h"
#include "data/PlayerPrefSave.h"
#include "data/ProductName.h"
#include "data/Tutorial.h"
#include "engine/animation/Rig.h"
#include "engine/store/Prefs.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/FinishedProduct.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/ObjFollow.h"
#include "farm/world/TimeAway.h"
#include "framework/helpers/Util.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/UIToast.h"

namespace {

// Stored once the queue has run empty. 0 would not do, because a product with 0 seconds left is
// still in production.
constexpr int Finished = -1;
constexpr Vec2 TutorialRaise{0, 2};

/// A factory that the tutorial uses: at which step, and the id that it has by then.
struct Lesson {
    TutorialStep step;
    const char* nameFactory;
    int idBuilding;
};
constexpr Lesson Lessons[]{{TutorialStep::MakeFeed, "Food Processor", 7}, {TutorialStep::BakeBread, "Bakery", 5}};

/// Takes all of them from the stock, or none. An ingredient that the product table lacks is skipped.
bool TakeIngredients(const ProductData& product) {
    // Nothing is taken until every ingredient has passed the check, so a shortage of the last one
    // leaves the stock as it was.
    std::vector<std::pair<ProductData*, int>> needs;
    for (const auto& [name, count] : product.requirements) {
        ProductData* ingredient = DataManager::ProductAsset()->GetProductByName(name);
        if (!ingredient) continue;
        if (ingredient->total() < count) return false;
        needs.emplace_back(ingredient, count);
    }
    for (const auto& [ingredient, count] : needs) ingredient->AddTotal(-count);
    // A product without a single known ingredient is refused, too.
    return !needs.empty();
}

}  // namespace

void FactoryController::Enabled() {
    Listen(EventID::OnAddProductFactoryUi, &FactoryController::OnAddProductFactoryUiHandle);
    Listen(EventID::OnSpeedUp, &FactoryController::OnSpeedUpHandle);
    Listen(EventID::OnViewCamTutorial, &FactoryController::OnViewCamTutorialHandle);
}

void FactoryController::SetNewID(int id) {
    idBuilding = id;
    // Stores the still empty queue, so that nothing saved under this id earlier is taken up.
    StoreQueue();
    ShowWorking(false);
    DataManager::FactoryAsset()->SetFullRequiment(nameFactory);
}

// The whole absence is caught up in this one frame, so no kill can come between its products.
void FactoryController::SetOldID(int id) {
    idBuilding = id;
    finishedProduct->StartLoadProductComplite(id);
    listDataWaiting_ = FactoryQueue::Read(id);
    if (listDataWaiting_.empty()) {
        StoreQueue();
        return ShowWorking(false);
    }
    // Slot 0 yields no product, so the saved seconds are not those of the product that now moves
    // up to first place. It gets its full time.
    if (!FactoryQueue::At(id, 0)) SetSecondsLeft(listDataWaiting_.front()->time);
    StoreQueue();

    // With 10 seconds left and 100 away this gives -90: the first product is finished, and 90
    // seconds remain for those behind it.
    const int secondsLeft = std::max(SecondsLeft(), 0) - TimeAway::Claim(TimeKey());
    SetSecondsLeft(secondsLeft);
    StartWork(std::max(-secondsLeft, 0));
}

void FactoryController::AddProduct(ProductData& product) {
    // Must come before `TakeIngredients`, which would already have emptied the stock for a product
    // that finds no slot.
    if (std::ssize(listDataWaiting_) >= FactoryQueue::Capacity(idBuilding)) return;
    if (!TakeIngredients(product)) return UIToast::Show("Not enough production materials!");

    listDataWaiting_.push_back(&product);
    StoreQueue();
    // Only a product that enters an empty queue starts the clock. Any other waits until
    // `FinishProduct` reaches it.
    if (listDataWaiting_.size() == 1) {
        // The time before this moment is not the new product's.
        TimeAway::Claim(TimeKey());
        SetSecondsLeft(product.time);
        StartWork();
    }
    // Comes after the clock is set, because the message carries the seconds left.
    AnnounceQueue();
    squash.Play();
    SoundManager::Play(Sounds::Tap);
    if (std::ranges::count(product.requirements, ProductName::Milk, &Requirement::name) > 0) {
        AchievementManager::Count(AchievementRow::UseMilk);
    }
}

void FactoryController::StartWork(int tempTimeOffline) {
    // Two loops would both take a second off the same saved value, and the factory would run at
    // double speed.
    StopTask(waitingFactory_);
    waitingFactory_ = StartRoutine(Work(tempTimeOffline));
}

Routine FactoryController::Work(int tempTimeOffline) {
    ShowWorking(true);
    while (!listDataWaiting_.empty()) {
        // Goes round without waiting while the time away still covers whole products. Once that is
        // used up, the loop falls back to one step a second.
        if (SecondsLeft() < 0) {
            tempTimeOffline = FinishProduct(tempTimeOffline);
            continue;
        }
        if (PlayerPrefSave::IDChoose() == idBuilding) PostEvent(EventID::OnSendTimeFactory, SecondsLeft());
        co_await Seconds(1);
        SetSecondsLeft(SecondsLeft() - 1);
    }
    ShowWorking(false);
}

// With a head start of 90, a next product of 60 seconds is stored with -30 and 30 is handed back,
// so `Work` finishes it at once. One of 50 seconds after it then starts with 20 left, and 0 is
// handed back.
int FactoryController::FinishProduct(int headStart) {
    // `data` is still the finished product here. `StoreQueue` below moves it on to the next one,
    // or to null, so the tray has to be served first.
    finishedProduct->ShowProductComplite(*data, idBuilding);
    listDataWaiting_.erase(listDataWaiting_.begin());
    StoreQueue();
    SetSecondsLeft(data ? data->time - headStart : Finished);
    AnnounceQueue();
    return data ? std::max(headStart - data->time, 0) : 0;
}

void FactoryController::StoreQueue() {
    FactoryQueue::Write(idBuilding, listDataWaiting_);
    data = listDataWaiting_.empty() ? nullptr : listDataWaiting_.front();
}

void FactoryController::AnnounceQueue() const {
    PostEvent(EventID::OnAddProductFactory, MessageFactory{idBuilding, SecondsLeft()});
}

void FactoryController::ShowWorking(bool isWorking) {
    anim->Play(isWorking ? "active" : "idle");
    if (effect) effect->SetActive(isWorking);
    effectSleep->SetActive(!isWorking);
}

void FactoryController::PointerUp() {
    if (!tap_.Release() || !Owner().Get<Building>().placed) return;
    if (Tutorial::IsRunning()) {
        if (!AnswersTutorialTap()) return;
        Tutorial::GoTo(Tutorial::Step(), 1);
    } else if (GameShell::IsShowUiMove()) {
        return;
    }
    PostEvent(EventID::OnClickObject, MessageObject{.pos = Owner().Position() + TapRaise,
                                                    .type = ObjectMouseDown::Factory,
                                                    .name = nameFactory,
                                                    .isHarvest = finishedProduct->HasGoods(),
                                                    .timeCount = SecondsLeft(),
                                                    .idFactory = idBuilding});
    // Makes this the factory that takes recipes: `OnAddProductFactoryUiHandle` and `FactoryIntake`
    // both compare their factory with it.
    Util::objClick = Owner();
    squash.Play();
    SoundManager::Play(Sounds::Tap);
}

bool FactoryController::AnswersTutorialTap() const {
    return Tutorial::SubStep() == 0 && std::ranges::any_of(Lessons, [this](const Lesson& lesson) {
               return Tutorial::IsAt(lesson.step) || nameFactory == lesson.nameFactory;
           });
}

void FactoryController::OnAddProductFactoryUiHandle(ProductData& product) {
    if (Util::objClick.Get() == &Owner()) AddProduct(product);
}

void FactoryController::OnSpeedUpHandle(const MessagerCountDown& message) {
    // The key is the bare building id, unlike `TimeKey`. Without a product in production there is
    // nothing to speed up.
    if (!data || message.keyId != std::to_string(idBuilding)) return;
    SetSecondsLeft(0);
    // The new loop starts at 0, waits one second, falls to -1 and then finishes the product in the
    // usual way.
    StartWork();
    PostEvent(EventID::OnFxPutDiamond, MessageFx{.pos = Owner().Position() + TapRaise});
}

void FactoryController::OnViewCamTutorialHandle() {
    for (const Lesson& lesson : Lessons) {
        if (Tutorial::IsAt(lesson.step) && idBuilding == lesson.idBuilding) {
            CameraCue::HoldOn(Owner().Position() + TutorialRaise);
        }
    }
}

int FactoryController::SecondsLeft() const { return Prefs::GetInt(TimeKey()); }

void FactoryController::SetSecondsLeft(int seconds) { Prefs::SetInt(TimeKey(), seconds); }

void FactoryIntake::TriggerBegin(Collider& other) {
    FactoryController& factory = *Owner().FindAbove<FactoryController>();
    ObjFollow* icon = ObjFollow::Of(other, ObjectMouseDown::Factory);
    // A recipe dragged across a factory other than the chosen one is ignored, so passing over a
    // neighbour costs no ingredients.
    if (!icon || !icon->productData || Util::objClick.Get() != &factory.Owner()) return;
    icon->isTrigger = true;
    factory.AddProduct(*icon->productData);
}
