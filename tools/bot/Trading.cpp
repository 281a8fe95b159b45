/*
 * Runs the bot's dealings with the truck, the ship and the market, one function to a chore. Each
 * first checks the state of the farm and answers false when there is nothing to do; otherwise it
 * taps its way through the panels and answers true, even where a panel offered nothing in the end.
 * Sending, unloading and putting on sale wait for their result, so that the next chore finds it
 * done. The plan decides which orders are hopeless, what is spare and what is worth buying.
 */
#include "bot/Chores.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "farm/production/CarController.h"
#include "farm/production/HarborManager.h"
#include "farm/production/MarketManager.h"
#include "farm/production/ShipController.h"
#include "framework/EnumNames.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/InfoMarket.h"
#include "ui/panels/ItemMarket.h"
#include "ui/panels/ItemOrderHarbor.h"
#include "ui/panels/UISiloStorage.h"
#include "ui/panels/UiHarbor.h"
#include "ui/panels/UiMarket.h"
#include "ui/panels/UiOrder.h"

namespace {

/// A truck order that takes more production than this is thrown away.
constexpr int LongestEffortSeconds = 1500;
/// From this fullness on a store's surplus is sold, and from the next even what the plan has a claim on.
constexpr float Crowded = 0.6f;
constexpr float Choked = 0.9f;
constexpr int SmallestLot = 4;
/// A sale slot is opened for at most one in so many of the diamonds.
constexpr int SlotShare = 3;
/// Materials are sold from this stock on.
constexpr int MaterialGlut = 30;

struct Lot {
    ProductData* product;
    int count;
};

/// The order that the stock covers and that pays most, or none.
template <class Order>
Order* BestCovered(const std::vector<Order*>& orders) {
    Order* best = nullptr;
    for (Order* order : orders) {
        // The strict comparison keeps the earlier of two orders that pay the same.
        if (order->checkCompleteOrder() && (!best || order->coin > best->coin)) best = order;
    }
    return best;
}

// The slot doubles as the position of the order's note among the children, so the wait ends only
// when that many notes exist.
void Select(Hands& hands, Object& notes, int slot) {
    hands.Expect("the orders", [&] { return notes.IsActiveInScene() && notes.ChildCount() > slot; });
    hands.Click(notes.Child(slot));
}

bool IsMarketOpen() { return PlayerPrefSave::Level() >= Config().LevelUnlockMarket; }

void OpenMarket(const Turn& turn, TabName tab) {
    turn.hands.Think();
    turn.hands.Tap(turn.farm.Fixture(ObjectMouseDown::Market));
    // The buying tab gets no click, which counts on the market to open on it.
    if (tab == TabName::SaleMarket) turn.hands.Click(*Panels().uiMarket, NameOf(tab));
}

Object& MarketRow(const DataMarket& slot) { return Panels().uiMarket->itemMarket.at(std::stoul(slot.id))->Owner(); }

/// What is worth selling, the largest lot first.
std::vector<Lot> Surplus(const Turn& turn) {
    const bool isBroke = CoinsToSpend(turn.farm) < 0;
    std::vector<Lot> lots;
    for (ProductData* product : DataManager::ProductAsset()->list) {
        int count = 0;
        if (product->tabName == TabName::Material) {
            // Materials skip both the plan and the fullness of the store: 30 in stock offer 15, 29
            // offer none.
            count = product->total() >= MaterialGlut ? product->total() / 2 : 0;
        } else if (const float fullness =
                       Fullness(product->IsInSilo() ? ObjectMouseDown::Silo : ObjectMouseDown::Storage);
                   fullness >= Crowded || isBroke) {
            // With 20 in stock and 3 spare, a store at 0.95 sells 10, half the stock. At 0.7 just
            // the 3 remain, which the next line drops as too small a lot unless the farm is broke.
            count = std::max(turn.plan.Spare(*product), fullness >= Choked ? product->total() / 2 : 0);
            if (count < SmallestLot && fullness < Choked && !isBroke) count = 0;
        }
        if (count > 0) lots.push_back({product, count});
    }
    std::ranges::stable_sort(lots, std::greater{}, &Lot::count);
    return lots;
}

void PickForSale(Hands& hands, const ProductData& product) {
    UISiloStorage& store = *Panels().uISiloStorage;
    hands.Expect("the choice of goods", [&] { return store.IsOpen(); });
    // Clicks on to the other store only for goods outside the silo, so the panel must open on the
    // silo.
    if (!product.IsInSilo()) hands.Click(store, "Btn_NextStore_Click");
    if (product.tabName != TabName::Crops && product.tabName != TabName::Food)
        hands.Click(store, NameOf(product.tabName));
    for (Object* row : store.content->Children()) {
        // A row is known by its icon alone, so two products with the same sprite could not be told
        // apart.
        if (row->IsActive() && row->Get<ItemProduct>().icon->sprite == product.icon) return hands.Click(*row);
    }
    throw Miss("the store does not list " + product.name);
}

void PutOnSale(Hands& hands, const DataMarket& slot, const Lot& lot) {
    constexpr int MostTaps = 6;
    hands.Click(MarketRow(slot));
    PickForSale(hands, *lot.product);
    InfoMarket& offer = *Panels().uISiloStorage->infoMarket;
    // Nobody counts a large lot out exactly.
    const int kept = lot.product->total() - lot.count;
    // Takes the shorter count, if the maximum is the whole stock and the offer opens at one. To
    // sell 15 of 20 it takes 5 off the maximum; to sell 4 of 10 it adds 3. Selling 10 of 20 starts
    // from the maximum too, since 10 is over the tap limit, and stops after 6 taps with 14 on
    // offer.
    const bool isFromTheTop = kept < lot.count || lot.count > MostTaps;
    if (isFromTheTop) hands.Click(offer, "Btn_Max_Click");
    for (int taps = std::min(isFromTheTop ? kept : lot.count - 1, MostTaps); taps > 0; --taps)
        hands.Click(offer, isFromTheTop ? "Btn_Subtract_Click" : "Btn_Add_Click");
    hands.Click(offer, "Btn_Load_Click");
    hands.Expect("the goods to go on sale", [&] { return slot.countProduct() > 0; });
}

}  // namespace

bool UnloadTruck(const Turn& turn) {
    const CarController& truck = *turn.farm.truck;
    if (!truck.rewardMark->IsActive()) return false;
    turn.hands.Think();
    turn.hands.Tap(truck.Owner());
    turn.hands.Expect("the truck's pay", [&] { return !truck.rewardMark->IsActive(); });
    return true;
}

bool SendTruck(const Turn& turn) {
    const std::vector<OrderData*>& orders = DataManager::OrderAsset()->list;
    const auto isHopeless = [&](const OrderData* order) {
        // An order that the farm cannot fill has no effort and is given the limit itself, which
        // this comparison counts as hopeless.
        return turn.plan.Effort(*order).value_or(LongestEffortSeconds) >= LongestEffortSeconds;
    };
    const OrderData* covered = BestCovered(orders);
    const bool isHome = turn.farm.truck->CarIdle->Owner().IsActive();
    // Without an order to send, the visit is made only when the whole board is hopeless; a single
    // hopeless order waits for the next delivery.
    if (!isHome || !(covered || std::ranges::all_of(orders, isHopeless))) return false;

    UiOrder& board = *Panels().uiOrder;
    turn.hands.Think();
    turn.hands.Tap(turn.farm.Fixture(ObjectMouseDown::Orders));
    if (const auto hopeless = std::ranges::find_if(orders, isHopeless); hopeless != orders.end()) {
        Select(turn.hands, *board.contentOrder, (*hopeless)->index);
        turn.hands.Think();
        turn.hands.Click(board, "Btn_DeleteOrder_Click");
    }
    if (!covered) return true;
    Select(turn.hands, *board.contentOrder, covered->index);
    turn.hands.Click(board, "Btn_Send_Click");
    turn.hands.Expect("the truck to leave", [&] { return !turn.farm.truck->CarIdle->Owner().IsActive(); });
    return true;
}

bool UnloadShip(const Turn& turn) {
    const ShipController& ship = *HarborManager::Instance->shipController;
    if (!ship.isCompliteOrder()) return false;
    turn.hands.Think();
    turn.hands.Tap(ship.Owner());
    // The ship counts as running until its pay is collected, and SendShip refuses until then.
    turn.hands.Expect("the ship's pay", [&] { return !ship.isRun(); });
    return true;
}

bool SendShip(const Turn& turn) {
    const ShipController& ship = *HarborManager::Instance->shipController;
    if (PlayerPrefSave::Level() < Config().LevelUnlockOrderHarbor || ship.isRun()) return false;
    const OrderHarborData* order = BestCovered(DataManager::OrderHarborAsset()->list);
    if (!order) return false;

    UiHarbor& harbor = *Panels().uiHarbor;
    turn.hands.Think();
    turn.hands.Tap(turn.farm.Fixture(ObjectMouseDown::Harbor));
    Select(turn.hands, *harbor.contentOrder, order->index);
    // Only the panel tells that a slot is still cooling down.
    if (!harbor.objActive->IsActive()) return true;
    turn.hands.Click(harbor, "Btn_Send_Click");
    turn.hands.Expect("the ship to leave", [&] { return ship.isRun(); });
    return true;
}

bool SellSurplus(const Turn& turn) {
    if (!IsMarketOpen()) return false;
    const bool hasTakings = MarketManager::IsNotEmptySale();
    const std::vector<Lot> lots = Surplus(turn);
    // With something in the sale, the visit waits for it to be complete, and then needs no new
    // lots to be worth making.
    if (hasTakings ? !MarketManager::IsCompliteSale() : lots.empty()) return false;

    const std::vector<DataMarket*>& slots = DataManager::MarketAsset()->listSell;
    OpenMarket(turn, TabName::SaleMarket);
    for (const DataMarket* slot : slots) {
        if (slot->countProduct() > 0) turn.hands.Click(MarketRow(*slot));
    }
    for (std::size_t index = 0; index < std::min(lots.size(), slots.size()); ++index) {
        const DataMarket& slot = *slots[index];
        if (!slot.unlocked()) {
            // A slot that costs 5 diamonds is opened from 15 on. The first slot that is too dear
            // ends the sale, so later ones are not tried.
            if (PlayerPrefSave::Diamond() < SlotShare * slot.gem) break;
            turn.hands.Click(MarketRow(slot).Get<ItemMarket>(), "Btn_AddPos_Click");
        }
        PutOnSale(turn.hands, slot, lots[index]);
    }
    return true;
}

bool BuyAtMarket(const Turn& turn) {
    if (!IsMarketOpen()) return false;
    for (DataMarket* slot : DataManager::MarketAsset()->listBuy) {
        // Reads the slot afresh at each call, as it is asked again after the visit. A slot is
        // bought whole: when 5 are lacking, a slot of 6 is passed over.
        const auto isWanted = [&] {
            const ProductData* goods = slot->unlocked() && !slot->isSold() ? MarketManager::GoodsIn(*slot) : nullptr;
            return goods && turn.plan.Lacking(*goods) >= slot->countProduct() &&
                   RoomFor(*goods) >= slot->countProduct() &&
                   CoinsToSpend(turn.farm) >= goods->cell * slot->countProduct();
        };
        if (!isWanted()) continue;
        OpenMarket(turn, TabName::BuyMarket);
        // The visit may have brought new goods.
        if (isWanted()) turn.hands.Click(MarketRow(*slot));
        // The plan's shortages do not shrink with a purchase, so going on would buy further slots
        // against the same shortage.
        return true;
    }
    return false;
}
