/*
 * A yes covers the question with the thanks and asks for an interstitial; both of its outcomes
 * lead to the quit, `ThankSeconds` later.
 */
#include "ui/panels/UiExit.h"

#include "engine/device/Device.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float ThankSeconds = 1;

}  // namespace

void UiExit::Show() {
    objThank->SetActive(false);
    Panel::Show();
}

void UiExit::Btn_Yes_Click() {
    objThank->SetActive(true);
    const auto onShown = [this] {
        AnalyticsManager::LogEvent("exit_game", AnalyticsManager::WithTotals(AnalyticsManager::LevelAndTime()));
        CallAfter(ThankSeconds, &UiExit::DelayQuit);
    };
    // Without this callback, a failed ad would leave the player looking at the thanks with no quit
    // to follow.
    const auto onFailed = [this] {
        AnalyticsManager::LogEvent("ShowFullNormal_fail", {{"action", "Exit Game"}});
        CallAfter(ThankSeconds, &UiExit::DelayQuit);
    };
    AdsManager::ShowFullNormal(WhileAlive(onShown), WhileAlive(onFailed));
}

void UiExit::DelayQuit() { Device::RequestQuit(); }
