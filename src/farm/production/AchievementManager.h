/// Counts the player's progress toward each achievement.
#pragma once

#include "data/AchievementRow.h"
#include "framework/GameComponent.h"

class AchievementManager : public GameComponent {
public:
    /// Posts one step of progress.
    static void Count(AchievementRow row) { PostEvent(EventID::OnUpdateAchie, static_cast<int>(row)); }

private:
    void Enabled() override { Listen(EventID::OnUpdateAchie, &AchievementManager::OnUpdateAchieHandle); }
    void OnUpdateAchieHandle(int row);
};
