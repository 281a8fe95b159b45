/*
 * Works the factories and the gold mine through taps and drags, deciding from the survey and the
 * plan in `Turn`. A factory's tray is emptied before its queue is filled, since waiting goods take
 * the tap that would open the picker. `NextRecipe` chooses what to make and `Queue` drags it in,
 * while the mine is collected from and started by two separate chores. Each chore handles at most
 * one building a call and returns false when it found nothing to do, so the caller can repeat it
 * with a fresh survey.
 */
#include "bot/Chores.h"
#include "engine/ui/Canvas.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/FinishedProduct.h"
#include "farm/production/GoldMineManager.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UiExpand.h"
#include "ui/panels/UiSuggestions.h"

namespace {

// A slot is bought only below this capacity, so a factory with 4 slots gets no more.
constexpr int SlotsWanted = 4;
/// Queue slots are bought only with the diamonds beyond these.
constexpr int DiamondsKept = 40;
/// Goods that nobody has asked for are made up to this stock.
constexpr int LargestReserve = 4;

int Queued(const FactoryController& factory) { return static_cast<int>(FactoryQueue::Read(factory.idBuilding).size()); }

bool HasFreeSlot(const FactoryController& factory) {
    return Queued(factory) < FactoryQueue::Capacity(factory.idBuilding);
}

/// The recipe that is needed first, with how many; or else one that spare ingredients allow.
std::optional<Plan::Shortage> NextRecipe(const Turn& turn, const FactoryController& factory) {
    std::vector<ProductData*> recipes = RecipesOf(factory);
    // The first shortage that this factory makes and has the ingredients for wins, so one that
    // lacks ingredients doesn't block those after it.
    for (const auto& [product, count] : turn.plan.Shortages()) {
        if (std::ranges::count(recipes, product) > 0 && IsInStock(product->requirements))
            return Plan::Shortage{product, turn.plan.Lacking(*product)};
    }
    // Goods still on their way count too: 3 in stock and 1 coming reach the reserve of 4, and the
    // recipe is dropped.
    const auto supply = [&](const ProductData* recipe) { return recipe->total() + turn.farm.Coming(*recipe); };
    const auto isSpare = [&](const Requirement& part) { return turn.plan.Spare(Product(part.name)) >= part.count; };
    std::erase_if(recipes, [&](const ProductData* recipe) {
        return supply(recipe) >= LargestReserve || !std::ranges::all_of(recipe->requirements, isSpare);
    });
    if (recipes.empty()) return {};
    // The scarcest good comes first, one at a time, so that reserves grow evenly.
    return Plan::Shortage{std::ranges::min(recipes, {}, supply), 1};
}

void Queue(Hands& hands, FactoryController& factory, const Plan::Shortage& batch) {
    const std::vector<ProductData*> recipes = RecipesOf(factory);
    // The product must be one of this factory's recipes, as those from `NextRecipe` are; otherwise
    // the index would point past the last entry.
    auto entry = static_cast<int>(std::ranges::find(recipes, batch.product) - recipes.begin());
    // The first ingredient serves as the sign that a drag has worked, because its stock falls when
    // the recipe is queued. A recipe therefore needs at least one requirement.
    const ProductData& ingredient = Product(batch.product->requirements.front().name);
    // Slots and ingredients are checked again before each drag: a batch of 5 with 2 free slots
    // ends after two.
    for (int left = batch.count; left > 0 && HasFreeSlot(factory) && IsInStock(batch.product->requirements); --left) {
        const int stock = ingredient.total();
        UsePicker(hands, entry, {MiddleOf(factory)});
        hands.Expect("the recipe to be queued", [&] { return ingredient.total() < stock; });
        // The picker stays open, on the same page.
        entry %= ToggleSuggestions::PageSize;
    }
}

bool IsMineOpen() { return PlayerPrefSave::Level() >= Config().LevelUnlockGoldMine; }

}  // namespace

bool EmptyTray(const Turn& turn) {
    for (FactoryController* factory : turn.farm.factories) {
        const FinishedProduct& tray = *factory->finishedProduct;
        // The whole tray must fit: 3 goods need room for 3, and with room for 2 the next factory
        // is tried.
        if (!tray.HasGoods() || std::ssize(tray.Goods()) > RoomIn(ObjectMouseDown::Storage)) continue;
        turn.hands.Think();
        turn.hands.Tap(factory->Owner());
        return true;
    }
    return false;
}

bool FillQueue(const Turn& turn) {
    for (FactoryController* factory : turn.farm.factories) {
        if (!HasFreeSlot(*factory) || factory->finishedProduct->HasGoods()) continue;
        const std::optional<Plan::Shortage> batch = NextRecipe(turn, *factory);
        if (!batch) continue;
        turn.hands.Think();
        turn.hands.Tap(factory->Owner());
        // A good that was finished in the meantime has taken the tap.
        if (!Panels().uiSuggestions->IsOpen()) turn.hands.Tap(factory->Owner());
        // At most one slot is bought a call, with 41 diamonds or more, and before queueing so that
        // the batch can use it.
        if (FactoryQueue::Capacity(factory->idBuilding) < SlotsWanted && PlayerPrefSave::Diamond() > DiamondsKept)
            turn.hands.Click(*Panels().canvas, "unlockBtn");
        Queue(turn.hands, *factory, *batch);
        return true;
    }
    return false;
}

bool CollectFromMine(const Turn& turn) {
    const GoldMineManager& mine = *turn.farm.mine;
    if (!IsMineOpen() || !mine.countDownTime->isComplete()) return false;
    turn.hands.Think();
    turn.hands.Tap(mine.Owner());
    // The countdown stays complete until the yield is taken, so its change proves that the tap has
    // worked.
    turn.hands.Expect("the mine's yield", [&] { return !mine.countDownTime->isComplete(); });
    return true;
}

bool StartMine(const Turn& turn) {
    const CountDownTime& run = *turn.farm.mine->countDownTime;
    const auto isAtHand = [](const std::string& name) { return Product(name).total() >= Config().numMaterialGoldmine; };
    // A run that is complete still holds its yield, and one with time left is under way; only an
    // idle mine can be started.
    if (!IsMineOpen() || run.isComplete() || run.timeLife() > 0 || CoinsToSpend(turn.farm) < Config().goldMine ||
        !std::ranges::all_of(Config().nameItemGoldMine, isAtHand)) {
        return false;
    }
    turn.hands.Think();
    turn.hands.Tap(turn.farm.mine->Owner());
    turn.hands.Click(*Panels().uiGoldMine, "Btn_Expand_Click");
    turn.hands.Expect("the mine to start", [&] { return run.timeLife() > 0; });
    return true;
}
