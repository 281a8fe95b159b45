/// The user record that feeds the analytics. It lasts for one run: only the installed version is saved, and its
/// balances and level are not the farm's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/device/DateTime.h"
#include "framework/helpers/Stamp.h"

struct UserBase {
    std::string id;
    std::string email;
    std::string name;
};

/// The play counters. The session number and the totals ignore a value that is not positive.
class UserAnalysic : public UserBase {
public:
    /// When this run's data was loaded.
    Stamp timeStart = Stamp::Now();

    int VersionInstall() const;
    void SetVersionInstall(int value);
    int VersionCurrent() const { return versionCurrent_; }
    void SetVersionCurrent(int value) { versionCurrent_ = value; }

    int Session() const { return session_; }
    void SetSession(int value) { SetIfPositive(session_, value); }
    std::int64_t TotalPlay() const { return totalPlay_; }
    void SetTotalPlay(std::int64_t value) { SetIfPositive(totalPlay_, value); }
    int TotalWin() const { return totalWin_; }
    void SetTotalWin(int value) { SetIfPositive(totalWin_, value); }
    int WinStreak() const { return winStreak_; }
    void SetWinStreak(int value) { winStreak_ = value; }
    int LoseStreak() const { return loseStreak_; }
    void SetLoseStreak(int value) { loseStreak_ = value; }
    std::int64_t TotalAdInterstitial() const { return totalAdInterstitial_; }
    void SetTotalAdInterstitial(std::int64_t value) { SetIfPositive(totalAdInterstitial_, value); }
    std::int64_t TotalAdRewarded() const { return totalAdRewarded_; }
    void SetTotalAdRewarded(std::int64_t value) { SetIfPositive(totalAdRewarded_, value); }

    /// The seconds since the start of the run, whatever has been set.
    std::int64_t TotalTimePlay() const { return timeStart.Age(); }
    void SetTotalTimePlay(std::int64_t value) { SetIfPositive(totalTimePlay_, value); }

    /// The test group, "A", "B" or "C": drawn at the first reading, and fixed from then on.
    const std::string& ABTesting();
    void SetABTesting(const std::string& value);
    const std::string& Source() const { return source_; }
    void SetSource(const std::string& value);

protected:
    template <class Number>
    static void SetIfPositive(Number& field, Number value) {
        if (value > 0) field = value;
    }

private:
    int versionCurrent_ = 0;
    int session_ = 0;
    std::int64_t totalPlay_ = 0;
    int totalWin_ = 0;
    int winStreak_ = 0;
    int loseStreak_ = 0;
    std::int64_t totalTimePlay_ = 0;
    std::int64_t totalAdInterstitial_ = 0;
    std::int64_t totalAdRewarded_ = 0;
    std::string abTesting_;
    std::string source_;
};

class UserData : public UserAnalysic {
public:
    /// With the change and the new balance.
    using MoneyChangedDelegate = Signal<int, int>;

    UserData();

    int level = 0;
    int rank = 0;
    float health = 100;
    float power = 20;
    int income = 0;
    float stepTutorial = 0;
    bool isRemovedAds = false;
    double limitedPassTimeCountDown = 0;
    // Each balance, and what has gone into it and out of it. The setters below keep the three in step.
    int coin = 0;
    int totalCoinEarn = 0;
    int totalCoinSpend = 0;
    int diamond = 0;
    int totalDiamondEarn = 0;
    int totalDiamondSpend = 0;
    int star = 0;
    int totalStarEarn = 0;
    int totalStarSpend = 0;
    /// Answers the stars of all stages. The data manager installs it.
    std::function<int()> countStageStars;

    static inline MoneyChangedDelegate OnCoinChanged;
    static inline MoneyChangedDelegate OnDiamondChanged;
    static inline MoneyChangedDelegate OnStarChanged;
    /// With a text for the player; the toast listens.
    static inline Signal<const std::string&> errorRaised;

    DateTime LastTimeUpdate() const;
    void SetLastTimeUpdate(DateTime value) { lastTimeUpdate_ = value.Text(); }
    DateTime FistTimeOpen() const;
    void SetFistTimeOpen(DateTime value) { fistTimeOpen_ = value.Text(); }

    /// From 1 to below 2; any other value reads as 1.
    float scaleCoin();
    void SetScaleCoin(float value) { scaleCoin_ = value; }
    /// One that is more than 30 days ahead becomes a minute from now.
    DateTime limitedDateTime();
    void SetLimitedDateTime(DateTime value) { SetIfPositive(limitedDateTime_, value.ToSeconds()); }

    int totalCoin() const { return coin; }
    void SetTotalCoin(int value);
    int totalDiamond() const { return diamond; }
    void SetTotalDiamond(int value);
    /// A balance of 0 first becomes the stars of all stages.
    int totalStar();
    void SetTotalStar(int value);
    int TotalPurchased() const { return totalPurchased_; }
    void SetTotalPurchased(int value) { SetIfPositive(totalPurchased_, value); }

private:
    std::string lastTimeUpdate_;
    std::string fistTimeOpen_;
    float scaleCoin_ = 1;
    std::int64_t limitedDateTime_ = 0;  // Seconds.
    int totalPurchased_ = 0;
};
