/// The harbor: it opens at its level, loads the ship's orders, and counts down the ship's trip.
#pragma once

#include "framework/GameComponent.h"

class ShipController;
struct MessageObject;

class HarborManager : public GameComponent {
public:
    static inline Handle<HarborManager> Instance;

    /// What the camera looks at.
    Handle<Object> harbor;
    Handle<ShipController> shipController;
    /// Shown when the harbor first opens.
    std::vector<Handle<Object>> partical;
    // The quay before and from its level.
    Handle<Object> objLocked;
    Handle<Object> objOpen;

    /// The seconds left of the ship's trip.
    static int timeLife();
    /// Loads the orders and restores the trip. The harbor does so by itself a few seconds after the farm starts;
    /// whoever needs them sooner calls this.
    void Prepare();

private:
    void Created() override { Instance = this; }
    void Enabled() override;
    void FirstFrame() override;

    void DelayLoadOrder();
    void RestoreTrip();
    void ShowOpening();
    void ShowQuay();
    void CountDownFrom(int seconds);
    Routine CountDown();

    void OnStartCountDownHarborHandle(int seconds);
    void OnSpeedUpHarborHandle() { CountDownFrom(0); }
    void OnClickObjectHandle(const MessageObject& message);
    void OnHidePopupLevelUpHandle();

    Handle<Task> countDown_;
    bool isTripRestored_ = false;
};
