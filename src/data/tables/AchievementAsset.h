/// The achievements, whose goals and rewards grow with each tier claimed. Progress is saved by row number.
#pragma once

#include "data/AchievementRow.h"
#include "data/tables/BaseAsset.h"
#include "engine/render/Sprite.h"

class AchievementAsset;

/// `count` is the goal of the first tier.
struct AchievementData : SaveData {
    // In the device's language.
    const std::string& GetName() const { return Localized(name, nameV); }
    const std::string& GetDes() const { return Localized(description, descriptionV); }

    /// The tiers claimed.
    int level() const;
    void SetLevel(int value);
    /// The progress toward the current tier.
    int countAchire() const;
    void SetCountAchire(int value);

    // The goal and the rewards of the current tier.
    int maxAchire() const;
    int getExp() const;
    int getDiamond() const;

    std::string nameV;
    std::string descriptionV;
    int exp = 0;
    int diamond = 0;
    Sprite icon;

private:
    friend class AchievementAsset;

    const AchievementAsset* table_ = nullptr;
};

class AchievementAsset : public BaseAsset<AchievementData> {
public:
    std::string data_json;
    ListDataAchievement lisJson;
    // The growth with each tier: of the goal as a fraction of the first, of the rewards as an amount.
    float numMax = 0.5f;
    float numExp = 0.5f;
    float numDiamond = 0.2f;

    AchievementData* Row(AchievementRow row) const { return At(static_cast<int>(row)); }

private:
    void AddAllData() override;
};
