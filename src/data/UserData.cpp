/*
 * Keeps the balances and counters of the run's user in memory, and corrects or completes some of
 * them as they are read. The balance setters share `SetBalance`, which updates a balance and its
 * running totals and then signals the change.
 */
#include "data/UserData.h"

#include "data/Amounts.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/DateTimeConverter.h"

namespace {

/// A balance that no honest play reaches.
constexpr int CheatedCoins = 2'000'000'000;
constexpr int CoinsAfterCheating = 100;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t FarthestLimitSeconds = SecondsPerMinute * 60 * 24 * 30;

// The change is taken in 64 bits, since the difference of two `int` values can overflow. Going
// from 100 to 70 adds 30 to `spent` and signals (-30, 70), after the fields are stored.
void SetBalance(int& balance, int& earned, int& spent, int value, const UserData::MoneyChangedDelegate& changed) {
    const std::int64_t change = std::int64_t{value} - balance;
    if (change == 0) return;
    int& total = change > 0 ? earned : spent;
    total = Limited(total + std::abs(change));
    balance = value;
    changed(Limited(change), value);
}

}  // namespace

int UserAnalysic::VersionInstall() const { return Prefs::GetInt("VersionInstall"); }

void UserAnalysic::SetVersionInstall(int value) { Prefs::SetInt("VersionInstall", value); }

const std::string& UserAnalysic::ABTesting() {
    constexpr std::string_view Groups = "ABC";
    if (abTesting_.empty()) abTesting_ = Random::Cosmetic().Pick(Groups);
    return abTesting_;
}

// Takes effect only while no group is held, so it must come before the first call of `ABTesting`,
// which draws one itself.
void UserAnalysic::SetABTesting(const std::string& value) {
    if (abTesting_.empty()) abTesting_ = value;
}

void UserAnalysic::SetSource(const std::string& value) {
    if (!value.empty()) source_ = value;
}

UserData::UserData() : fistTimeOpen_(Device::Now().Text()) {}

DateTime UserData::LastTimeUpdate() const { return DateTimeConverter::ToDateTime(lastTimeUpdate_); }

DateTime UserData::FistTimeOpen() const { return DateTimeConverter::ToDateTime(fistTimeOpen_); }

float UserData::scaleCoin() {
    if (scaleCoin_ < 1 || scaleCoin_ >= 2) scaleCoin_ = 1;
    return scaleCoin_;
}

DateTime UserData::limitedDateTime() {
    const std::int64_t now = Device::Now().ToSeconds();
    // Stored rather than just returned: recomputed at each call, the limit would stay a minute
    // ahead and never arrive.
    if (limitedDateTime_ > now + FarthestLimitSeconds) limitedDateTime_ = now + SecondsPerMinute;
    return DateTime::FromSeconds(limitedDateTime_);
}

void UserData::SetTotalCoin(int value) {
    if (coin >= CheatedCoins) {
        errorRaised("Don't do that!");
        coin = CoinsAfterCheating;
        totalCoinEarn = totalCoinSpend = 0;
    } else {
        SetBalance(coin, totalCoinEarn, totalCoinSpend, value, OnCoinChanged);
    }
}

void UserData::SetTotalDiamond(int value) {
    SetBalance(diamond, totalDiamondEarn, totalDiamondSpend, value, OnDiamondChanged);
}

int UserData::totalStar() {
    // Sets `star` directly, so the stage stars count neither as earned nor as a signalled change.
    if (star == 0 && countStageStars) star = countStageStars();
    return star;
}

void UserData::SetTotalStar(int value) { SetBalance(star, totalStarEarn, totalStarSpend, value, OnStarChanged); }
