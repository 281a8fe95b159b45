/*
 * Works out from the farm how far a tutorial step has really come, and hands out what the step
 * needs. Each step has a list of cues indexed by sub-step, and a subject that is looked up when
 * the lesson is made. Reconciling compares the given sub-step with saved data and open panels and
 * returns the index that fits them. Providing and the check for what is doable use the same
 * indices, so all of them have to agree with the cue table.
 */
#include "ui/flow/TutorialLesson.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "engine/scene/World.h"
#include "farm/production/CageController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/FinishedProduct.h"
#include "farm/production/GarbageController.h"
#include "farm/production/LandController.h"
#include "farm/production/StoreManager.h"
#include "farm/world/BuildingSite.h"
#include "farm/world/GameCoreManager.h"
#include "farm/world/GridBuildingSystem.h"
#include "farm/world/LayoutSave.h"
#include "farm/world/MouseDownObject.h"
#include "farm/world/PlacementGrid.h"
#include "framework/helpers/Saturating.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/ItemShop.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiOrder.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/shell/CoinManager.h"

namespace {

using enum TutorialStep;

constexpr int GiftDiamonds = 5;
constexpr int GiftCorn = 2;
constexpr int GiftWheat = 3;
/// Of the first step: the harvest of the plot's crop comes before, the sowing of a new one from here on.
constexpr int FirstSowing = 3;

struct Script {
    /// By sub-step. The last one ends the step.
    std::vector<TutorialCue> cues;
    // The shop's name for what the step buys, by which the constructor finds the shop's entry;
    // null when the step buys nothing.
    const char* purchase = nullptr;

    /// The first sub-step that asks for `cue`.
    int SubStepOf(TutorialCue cue) const { return static_cast<int>(std::ranges::find(cues, cue) - cues.begin()); }
};

// The step's number is the index, so the rows must stand in the order of TutorialStep. Done has no
// row, and asking for it makes at() throw.
const Script& ScriptOf(TutorialStep step) {
    using Cue = TutorialCue;
    using Cue::Confirm, Cue::DragEntry, Cue::DragRow, Cue::Drop, Cue::None, Cue::OpenShop, Cue::TapSubject;
    // Resumed, Provide and the At methods hold these positions as plain numbers. Inserting or
    // removing a cue shifts those behind it, and the numbers must follow.
    static const std::array<Script, static_cast<std::size_t>(Done)> Scripts{{
        {{TapSubject, DragEntry, Drop, TapSubject, DragEntry, Drop, Cue::LevelUp}},
        {{OpenShop, DragRow, Drop, Confirm, None}, "Henhouse"},
        {{OpenShop, Cue::PickTab, DragRow, Drop, None}, "Chicken"},
        {{TapSubject, DragEntry, Drop, TapSubject, Cue::SpeedUp, TapSubject, DragEntry, None}},
        {{OpenShop, Cue::PickTab, DragRow, Drop, Confirm, None}, "Food Processor"},
        {{TapSubject, DragEntry, Drop}},
        {{OpenShop, DragRow, DragRow, Confirm, None}, "Land"},
        {{TapSubject, DragEntry, Drop, None}},
        {{TapSubject, DragEntry, Drop, None}},
        {{TapSubject, Cue::PickOrder, Cue::SendOrder, None}},
    }};
    return Scripts.at(static_cast<std::size_t>(step));
}

// Returns the first match in the order in which the world lists the components, or null when none
// passes.
template <class T, class Test>
Object* FindWhere(Test test) {
    for (const T* found : World::FindAll<T>()) {
        if (test(*found)) return &found->Owner();
    }
    return nullptr;
}

Object* FindFactory(std::string_view name) {
    return FindWhere<FactoryController>([name](const auto& factory) { return factory.nameFactory == name; });
}

Object* FindSubject(TutorialStep step) {
    const GameCoreManager& farm = *GameCoreManager::instance;
    switch (step) {
        case SowAndHarvest:
            return FindWhere<LandController>([](const auto& plot) { return plot.idBuilding == plot.TutorialPlot; });
        case BuildHenhouse: return farm.tfTutorialCage;
        // The pen is recognised by its product, so both steps find it without a stored id. If
        // there is no such pen, the subject is null and Reconciled ends the step.
        case BuyChicken:
        case TendChicken:
            return FindWhere<CageController>([](const auto& pen) { return pen.nameProduct == ProductName::Egg; });
        case BuildFoodProcessor: return farm.tfTutorialFactory;
        case MakeFeed: return FindFactory("Food Processor");
        case BuildLand: return farm.tfTutorialLand;
        case BakeBread: return FindFactory("Bakery");
        case ClearTree:
            return FindWhere<GarbageController>([](const auto& tree) { return tree.Owner().name == TutorialTreeName; });
        default:
            return FindWhere<MouseDownObject>([](const auto& it) { return it.objectMouse == ObjectMouseDown::Orders; });
    }
}

// Adds only the shortfall: with a price of 100 and 30 coins in hand it adds 70, and with 100 or
// more nothing. Repeating the call is therefore harmless.
void TopUpCoins(int price) {
    if (const int lacking = price - CoinManager::totalCoin(); lacking > 0) CoinManager::AddCoin(lacking);
}

// Guarantees a single piece and leaves a larger stock alone.
void TopUp(std::string_view name) {
    ProductData& product = DataManager::ProductAsset()->Named(name);
    if (product.total() < 1) product.SetTotal(1);
}

// Unlike TopUp, this adds to the stock, by the amount that Gift works out from the full count,
// what is already there and the claim.
void Give(std::string_view name, int count) {
    ProductData& product = DataManager::ProductAsset()->Named(name);
    product.AddTotal(Tutorial::Gift(count, product.total(), Tutorial::ClaimGift()));
}

}  // namespace

// The first step has seven cues, so its last sub-step is 6.
int TutorialLesson::LastSubStep(TutorialStep step) { return static_cast<int>(ScriptOf(step).cues.size()) - 1; }

int TutorialLesson::Resumed(TutorialStep step, int subStep) {
    // What has been paid for or sent off is not asked for again.
    if (subStep == LastSubStep(step)) return subStep;
    switch (step) {
        // Up to sub-step 1 the old crop has still to be harvested. A run that stopped at 2 goes on
        // with the sowing at 3, and later sub-steps are kept.
        case SowAndHarvest: return subStep <= 1 ? 0 : std::max(subStep, 3);
        case BuyChicken: return subStep <= 3 ? 0 : subStep;
        // Each result is a tap on the pen, since the panels that the other sub-steps need are
        // closed after a restart. 0 and 1 return to the feeding, 2 to 4 to the tap that opens the
        // countdown, and 5 and 6 to the tap that opens the picker for the harvest.
        case TendChicken: return subStep <= 1 ? 0 : subStep <= 4 ? 3 : 5;
        case BuildFoodProcessor: return subStep <= 2 ? 0 : subStep;
        default: return 0;
    }
}

// The subject is looked up once, here. The lesson does not search again when the farm changes, so
// it must be made after the things it is about.
TutorialLesson::TutorialLesson(const GameUIManager& flow, TutorialStep step)
    : flow_(flow),
      step_(step),
      subject_(FindSubject(step)),
      purchase_(ScriptOf(step).purchase ? DataManager::ShopAsset()->Find(ScriptOf(step).purchase) : nullptr) {}

// An index outside the script gives None, so callers need not check the range.
TutorialCue TutorialLesson::CueAt(int subStep) const {
    if (subStep < 0 || subStep > LastSubStep(step_)) return TutorialCue::None;
    return ScriptOf(step_).cues[static_cast<std::size_t>(subStep)];
}

int TutorialLesson::Reconciled(int subStep) const {
    const int last = LastSubStep(step_);
    // A felled tree is gone, and so is whatever a damaged save has lost.
    if (!subject_ || !subject_->IsActiveInScene()) return last;
    // The drag of a recipe reaches the last sub-step wherever it is dropped.
    if (step_ == MakeFeed || step_ == BakeBread) return AtFactory();
    // This must come after the factory steps, for which standing at the last sub-step proves
    // nothing. For the other steps it is final.
    if (subStep == last) return last;
    switch (step_) {
        case SowAndHarvest: return AtPlot(subStep);
        case TendChicken: return AtPen();
        // A felled tree that is still in the scene holds the step at 2, the drop. Once it has
        // gone, the check of the subject above ends the step.
        case ClearTree: return subject_->Get<GarbageController>().isDestroy() ? 2 : AtPicker(0);
        // An open order panel keeps the sub-step between 1 and 2, so 0 becomes 1, and a closed one
        // leads back to 0. The end is not detected here: sending the order has to move the step on
        // by itself.
        case SendOrder: return flow_.uiOrder->IsOpen() ? std::clamp(subStep, 1, 2) : 0;
        default: return AtShop(subStep);
    }
}

// A tap opens the picker, and the next sub-step drags from it.
int TutorialLesson::AtPicker(int tapSubStep) const { return tapSubStep + (flow_.uiSuggestions->IsOffering() ? 1 : 0); }

// An empty plot is ready for sowing and gives 3, or 4 with the picker open. A crop seen up to
// sub-step 3 is the old one and gives 0 or 1; seen from 4 on, it is the player's own sowing and
// ends the step at 6.
int TutorialLesson::AtPlot(int subStep) const {
    if (PlayerPrefSave::GetSeed(SubjectId()).empty()) return AtPicker(FirstSowing);
    // Before the seeds have been offered, the crop is the one that the plot started with.
    return subStep <= FirstSowing ? AtPicker(0) : LastSubStep(step_);
}

int TutorialLesson::AtShop(int subStep) const {
    const Script& script = ScriptOf(step_);
    // The most advanced state is tested first, because a building that is bought or on the grid
    // counts whether or not the shop's drawer is open.
    if (IsBought()) return LastSubStep(step_);
    if (IsBeingPlaced()) return script.SubStepOf(TutorialCue::Confirm);
    if (!flow_.uiShop->IsDrawerOpen()) return 0;
    // With the drawer open, the henhouse always gets 1, its drag, as its sub-step 2 is the drop.
    // Steps whose sub-step 2 is a drag stay there once they have reached it, and otherwise get 1.
    return subStep == 2 && CueAt(2) == TutorialCue::DragRow ? 2 : 1;
}

// Animal 0 stands for the whole pen. Unfed it gives 0 or 1; fed with time left, 3, or 4 while the
// countdown is open; with the time run out, 5 or 6. A pen without animals ends the step.
int TutorialLesson::AtPen() const {
    if (PlayerPrefSave::GetTotalAnimal(SubjectId()) <= 0) return LastSubStep(step_);
    if (PlayerPrefSave::GetAnimalEating(SubjectId(), 0) != 1) return AtPicker(0);
    if (subject_->Get<CageController>().countDownTime->timeLife() <= 0) return AtPicker(5);
    return flow_.uiCountDown->IsOpen() ? 4 : 3;
}

int TutorialLesson::AtFactory() const { return HasStarted() ? LastSubStep(step_) : AtPicker(0); }

bool TutorialLesson::IsBought() const {
    // The plots that the farm starts with are counted as built too, so the land step is done only
    // with one more than those.
    const int ownedAtFirst = purchase_->index == ShopRow::Land ? LayoutSave::FirstPlotCount : 0;
    return purchase_->countBuild() > ownedAtFirst;
}

// A building that the player has lifted, or one left from another step, is not this step's.
bool TutorialLesson::IsBeingPlaced() const {
    return PlacementGrid::TempBuilding() && GridBuildingSystem::instance &&
           GridBuildingSystem::instance->ItemBeingBought() == purchase_;
}

// Goods that wait count as well as the queue, since a product may be finished before anyone asks.
bool TutorialLesson::HasStarted() const {
    return FactoryQueue::At(SubjectId(), 0) || subject_->Get<FactoryController>().finishedProduct->HasGoods();
}

// Only what the farm refuses every time counts: a gesture that missed can be made again, and is no reason. A pen's
// harvest that finds no room ends its step all the same, with the eggs left in the pen.
bool TutorialLesson::IsDoable(int subStep) const {
    // Once the purchase is made or stands on the grid, it no longer matters whether the shop
    // offers it.
    const bool isBuying = purchase_ && !IsBought() && !IsBeingPlaced();
    if (isBuying && !ItemShop::IsOnOffer(*purchase_)) return false;
    if (!subject_ || !subject_->IsActiveInScene() || subStep == LastSubStep(step_)) return true;
    switch (step_) {
        case SowAndHarvest: return subStep >= FirstSowing || HasRoomForCrop();
        // The bought chicken may itself have filled the pen, so room is asked for only while the
        // purchase is still to come.
        case BuyChicken: return !isBuying || subject_->Get<CageController>().HasRoom();
        case MakeFeed:
        case BakeBread:
            return HasStarted() || !DataManager::FactoryAsset()
                                        ->GetAllProductFactory(subject_->Get<FactoryController>().nameFactory)
                                        .empty();
        default: return true;
    }
}

// The lesson's plot starts with a ripe crop, and lends nothing to make room for it.
bool TutorialLesson::HasRoomForCrop() const {
    const ProductData* crop = DataManager::ProductAsset()->GetProductByName(PlayerPrefSave::GetSeed(SubjectId()));
    // The whole yield must fit, not just one piece. A plot without a known crop has nothing to
    // store and passes.
    return !crop || StoreManager::HasRoom(*crop, crop->cropYields);
}

void TutorialLesson::RaiseFirstLevel() {
    if (PlayerPrefSave::Level() > 1) return;
    // With 20 needed and 8 gathered, 12 are added. A save that already holds more than needed
    // would give a negative number, which the next line cuts to 0.
    const int missing = SaturatingAdd(DataManager::LevelAsset()->NextDataLevel()->exp, -PlayerPrefSave::ExpLevel());
    CoinManager::AddExp(std::max(missing, 0));
}

int TutorialLesson::SubjectId() const { return subject_->Get<BaseBuilding>().idBuilding; }

void TutorialLesson::Provide(int subStep) const {
    const auto at = [&](TutorialStep step, int wanted) { return step_ == step && subStep == wanted; };
    // Also when the first step was given up, or a save has lost the level.
    if (step_ != SowAndHarvest) RaiseFirstLevel();
    if (purchase_ && subStep == 0) TopUpCoins(purchase_->GetPrice());
    if (at(SowAndHarvest, 3)) TopUpCoins(DataManager::ProductAsset()->Named(ProductName::Wheat).price);
    if (at(TendChicken, 0)) TopUp(subject_->Get<CageController>().nameFeed);
    // The diamonds arrive at the tap before the speed-up that spends them. Resumed sends sub-steps
    // 2 to 4 back here, so a restart passes this point again.
    if (at(TendChicken, 3)) {
        const int diamonds = Tutorial::Gift(GiftDiamonds, CoinManager::totalDiamond(), Tutorial::ClaimGift());
        if (diamonds > 0) CoinManager::AddDiamond(diamonds, subject_);
    }
    if (at(MakeFeed, 0)) Give(ProductName::Corn, GiftCorn);
    if (at(BakeBread, 0)) Give(ProductName::Wheat, GiftWheat);
    if (at(ClearTree, 0)) TopUp(ProductName::Saw);
}

// A factory takes drags at its intake, a separate object below it; any other subject is its own
// target. Null when there is no subject.
Object* TutorialLesson::DropTarget() const {
    const FactoryIntake* intake = subject_ ? subject_->FindBelow<FactoryIntake>() : nullptr;
    return intake ? &intake->Owner() : subject_.Get();
}

BuildingSite* TutorialLesson::Site() const { return subject_ ? subject_->Find<BuildingSite>() : nullptr; }
