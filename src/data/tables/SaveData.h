/// What every table row has, and the helpers that rows share.
#pragma once

#include <string>

class UserData;

enum class UnlockType { None = 0, Gold = 1, Gem = 2, Ads = 3, All = 9999 };

struct SaveData {
    SaveData() = default;
    SaveData(int index, std::string id, std::string name, std::string description, bool isSelected, bool isUnlocked,
             int unlockPrice, UnlockType unlockType);

    bool isCanUnlock() const;

    std::string name;
    std::string id;
    std::string idThumb;
    /// The row's position in its table.
    int index = 0;
    std::string description;
    UnlockType unlockType = UnlockType::Gem;
    int unlockPrice = 1;
    bool isUnlocked = false;
    bool isSelected = false;
    int count = 0;
    int unlockPay = 0;

protected:
    /// The one of the two that is in the device's language.
    static const std::string& Localized(const std::string& english, const std::string& vietnamese);
    // Rows store their flags as the texts "true" and "false".
    static bool GetFlag(const std::string& key);
    static void SetFlag(const std::string& key, bool value);
};

/// Rows against the balances of the user record, which are not those of the farm's wallet.
struct ItemExtend {
    static int totalCoin();
    static int totalDiamond();
    static int userLevel();
    static bool IsCanUnlock(const SaveData& item);
    /// Leaves out the id, the description and the count.
    static SaveData Clone(const SaveData& item);

    /// The data manager's record. Without one every balance is 0.
    static inline const UserData* user = nullptr;
};
