/*
 * Adds one to an achievement's stored count for each event, with an addition that saturates; an
 * unknown row only logs a warning.
 */
#include "farm/production/AchievementManager.h"

#include "data/DataManager.h"
#include "framework/helpers/Saturating.h"

void AchievementManager::OnUpdateAchieHandle(int row) {
    if (AchievementData* achievement = DataManager::AchievementAsset()->At(row)) {
        achievement->SetCountAchire(SaturatingAdd(achievement->countAchire(), 1));
    } else {
        Log::Warning("There is no achievement {}; its progress is not counted", row);
    }
}
