/*
 * Implements what table rows share: flags kept in Prefs as text, the choice between two languages,
 * and the test whether a row can be unlocked. That test reads the balances through the static
 * `user` pointer, which is borrowed and may be null.
 */
#include "data/tables/SaveData.h"

#include "data/UserData.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/Util.h"

SaveData::SaveData(int index, std::string id, std::string name, std::string description, bool isSelected,
                   bool isUnlocked, int unlockPrice, UnlockType unlockType)
    : name(std::move(name)),
      id(std::move(id)),
      index(index),
      description(std::move(description)),
      unlockType(unlockType),
      unlockPrice(unlockPrice),
      isUnlocked(isUnlocked),
      isSelected(isSelected) {}

bool SaveData::isCanUnlock() const { return ItemExtend::IsCanUnlock(*this); }

const std::string& SaveData::Localized(const std::string& english, const std::string& vietnamese) {
    return Util::isVietnamese() ? vietnamese : english;
}

// Anything but exactly "true" reads as false, so case matters.
bool SaveData::GetFlag(const std::string& key) { return Prefs::GetString(key) == "true"; }

void SaveData::SetFlag(const std::string& key, bool value) { Prefs::SetString(key, value ? "true" : "false"); }

int ItemExtend::totalCoin() { return user ? user->totalCoin() : 0; }

int ItemExtend::totalDiamond() { return user ? user->totalDiamond() : 0; }

int ItemExtend::userLevel() { return user ? user->level : 0; }

bool ItemExtend::IsCanUnlock(const SaveData& item) {
    // For Gold, 50 coins meet a price of 50. Ads passes whatever the price, and every other type
    // is refused.
    return item.unlockType == UnlockType::Gold ? totalCoin() >= item.unlockPrice : item.unlockType == UnlockType::Ads;
}

SaveData ItemExtend::Clone(const SaveData& item) {
    SaveData clone(item.index, "", item.name, "", item.isSelected, item.isUnlocked, item.unlockPrice, item.unlockType);
    // The constructor has no parameter for unlockPay, so it is copied separately.
    clone.unlockPay = item.unlockPay;
    return clone;
}
