/*
 * Passes the quit to the interstitial request as a callback, so the game leaves only once
 * AdsManager answers.
 */
#include "services/ads/ExitGame.h"

#include "engine/device/Device.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

void ExitGame::ExitGameHandle() {
    AdsManager::ShowFullNormal(
        [] {
            Log::Info("Exit Game");
            Device::RequestQuit();
        },
        [] {
            Device::RequestQuit();
            AnalyticsManager::LogEvent("ShowFullNormal_fail", {{"action", "Exit Game"}});
        });
}
