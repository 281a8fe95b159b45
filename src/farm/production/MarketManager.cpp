/*
 * Runs two separate clocks for the market. Refills hang on flags in the save, one for each hour in
 * `timeOpenSell`: the launch and each tap on the market clear them on a new date, then refill for
 * the hours that have struck. The player's sale hangs on `countDown`, which the first good starts,
 * further goods lengthen and a claim clears. The countdown's tick turns its end into
 * `isCompliteSale_` and events for the rest of the game.
 */
#include "farm/production/MarketManager.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/store/Prefs.h"
#include "farm/production/CountDownTime.h"
#include "farm/world/CameraCue.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/SeenClock.h"

namespace {

constexpr const char* TimerKey = "market";
// The date on which the hours' flags were last cleared. The months are counted from the year 0.
constexpr std::string_view DayKey = "CurrentDay";
constexpr std::string_view MonthKey = "CurrentMonth";

/// Each further good lengthens the sale by its production time, divided by this.
constexpr int SaleTimeDivisor = 3;
constexpr int OpeningPanLevel = 3;

std::string HourKey(int hour) { return fmt::format("isNewHour{}", hour); }

// A flag of 1 means that the hour's refill is done; another value leaves it due.
bool IsDue(int hour) { return Prefs::GetInt(HourKey(hour)) != 1; }

/// Stores the date, and answers whether it is another than the last.
bool TurnCalendarTo(const DateTime& now) {
    const int month = now.year * 12 + now.month;
    // The month is stored beside the day so that the 5th of one month differs from the 5th of the
    // next. With the year in it, December 2023 gives 24288 and January 2024 gives 24289. A save
    // that has no month yet is judged by the day alone.
    const bool isNewDay = Prefs::GetInt(DayKey) != now.day || Prefs::GetInt(MonthKey, month) != month;
    Prefs::SetInt(DayKey, now.day);
    Prefs::SetInt(MonthKey, month);
    return isNewDay;
}

}  // namespace

// Not a pure query: `GoodsIn` empties unusable slots on the way, up to the first slot that holds
// something.
bool MarketManager::IsNotEmptySale() {
    return std::ranges::any_of(DataManager::MarketAsset()->listSell,
                               [](DataMarket* slot) { return GoodsIn(*slot) != nullptr; });
}

// Cut off at 0, so the callers can test for the end of a sale with `== 0`.
int MarketManager::SaleSecondsLeft() { return std::max(Instance->countDown->timeLife(), 0); }

// Takes the first hour in list order that is still due, hence the need for ascending hours. With
// 6, 12 and 18, and the first two refilled, it gives 18.
int MarketManager::TimeNextSell() {
    const auto next = std::ranges::find_if(Instance->timeOpenSell, IsDue);
    return next == Instance->timeOpenSell.end() ? 0 : *next;
}

int MarketManager::HourOfNextGoods() {
    const std::vector<int>& hours = Instance->timeOpenSell;
    // The question is asked first because a 0 from `TimeNextSell` could also be midnight's refill.
    return std::ranges::any_of(hours, IsDue) ? TimeNextSell() : hours.at(0);
}

ProductData* MarketManager::GoodsIn(DataMarket& slot) {
    const std::string name = slot.nameProduct();
    if (name.empty()) return nullptr;
    ProductData* product = DataManager::ProductAsset()->GetProductByName(name);
    // A slot needs both a known product and a count above 0; a name without goods is cleared like
    // an unknown name.
    if (product && slot.countProduct() > 0) return product;
    Log::Warning("The market's {} slot {} is emptied: it held {} of \"{}\"", slot.type, slot.id, slot.countProduct(),
                 name);
    slot.SetNameProduct({});
    slot.SetCountProduct(0);
    return nullptr;
}

void MarketManager::Enabled() {
    Listen(EventID::OnLoadProductSale, &MarketManager::OnLoadProductSaleHandle);
    Listen(EventID::OnSpeedUpMarket, &MarketManager::OnSpeedUpMarketHandle);
    Listen(EventID::OnClaimCoinMarket, &MarketManager::OnClaimCoinMarketHandle);
    Listen(EventID::OnLevelUp, &MarketManager::ShowStall);
    Listen(EventID::OnHidePopupLevelUp, &MarketManager::OnHidePopupLevelUpHandle);
    Listen(EventID::OnClickObject, &MarketManager::OnClickObjectHandle);
}

void MarketManager::FirstFrame() {
    // A launch locks all but the first crop, and the top bar unlocks the rest only after this refill.
    DataManager::ProductAsset()->LoadItemUnlockProduct();
    if (PlayerPrefSave::IsFirtOpen()) DataManager::MarketAsset()->LoadNewProductBuy();
    for (Object* effect : particleUnlock) effect->SetActive(false);
    LoadMarketSell();
    ShowStall();

    // The key comes before the branch, so that `Clear` also acts on the market's own countdown.
    countDown->SetKey(TimerKey);
    if (IsNotEmptySale()) {
        StartSale();
    } else {
        countDown->Clear();
    }
}

void MarketManager::LoadMarketSell() {
    // A day is new only once: the date seen never goes back, and is stored with the flags that it clears.
    const DateTime now = SeenClock::LocalNow();
    SeenClock::Store();
    // The flags are cleared before the loop reads them; otherwise yesterday's 1s would hold back
    // today's refills.
    if (TurnCalendarTo(now)) {
        for (const int hour : timeOpenSell) Prefs::SetInt(HourKey(hour), 0);
    }
    for (const int hour : timeOpenSell) {
        // Hours that passed while the game was closed are caught up here. At 13:00 on a new day,
        // hours of 6, 12 and 18 give two refills, and 18 stays due.
        if (now.hour < hour || !IsDue(hour)) continue;
        DataManager::MarketAsset()->LoadNewProductBuy();
        Prefs::SetInt(HourKey(hour), 1);
    }
}

void MarketManager::StartSale() { countDown->Init(TimerKey, DataManager::GameConfig()->timeSaleMarket); }

void MarketManager::ShowStall() {
    const bool isOpen = PlayerPrefSave::Level() >= DataManager::GameConfig()->LevelUnlockMarket;
    objUnlock->SetActive(isOpen);
    objGranma->SetActive(isOpen);
}

// The flag is set before the events go out, so a listener that asks `IsCompliteSale` gets the new
// answer. `OnCompliteSale` is posted on each call that finds no time left, not just on the first.
void MarketManager::EventCountDownTimeHandle() {
    isCompliteSale_ = SaleSecondsLeft() == 0;
    if (isCompliteSale_) PostEvent(EventID::OnCompliteSale);
    PostEvent(EventID::OnCountDownTimeMarket, SaleSecondsLeft());
}

// The first good gets the configured sale time whatever its own production time is. A later one
// with a time of 100 adds 100 / 3 = 33 seconds.
void MarketManager::OnLoadProductSaleHandle(const ProductData& product) {
    if (SaleSecondsLeft() == 0) return StartSale();
    countDown->SetTimeLife(SaturatingAdd(SaleSecondsLeft(), product.time / SaleTimeDivisor));
}

void MarketManager::OnSpeedUpMarketHandle(bool isBuy) {
    // One event serves two purchases: new goods on offer, or a faster end to the running sale.
    if (isBuy) {
        DataManager::MarketAsset()->LoadNewProductBuy();
    } else {
        countDown->SpeedUp();
    }
}

// While a slot still holds goods the sale stays complete, so the state is reset by the claim that
// finds the last slot empty.
void MarketManager::OnClaimCoinMarketHandle() {
    if (IsNotEmptySale()) return;
    isCompliteSale_ = false;
    countDown->Clear();
}

void MarketManager::OnHidePopupLevelUpHandle() {
    // Waits for the popup to close, and leaves the camera alone while the tutorial runs.
    if (PlayerPrefSave::Level() != OpeningPanLevel || Tutorial::IsRunning()) return;
    CameraCue::PanTo(position());
    for (Object* effect : particleUnlock) effect->SetActive(true);
}

void MarketManager::OnClickObjectHandle(const MessageObject& message) {
    if (message.type == ObjectMouseDown::Market) LoadMarketSell();
}
