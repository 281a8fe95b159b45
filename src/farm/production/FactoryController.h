/// A factory: it takes a recipe's ingredients, works through its queue, and leaves the goods on its tray.
#pragma once

#include <vector>

#include "farm/world/BaseBuilding.h"
#include "farm/world/Tap.h"

class FinishedProduct;
class Rig;

class FactoryController : public BaseBuilding {
public:
    /// Its row in the factory table.
    std::string nameFactory;
    Handle<FinishedProduct> finishedProduct;
    /// Has the clips "active" and "idle".
    Handle<Rig> anim;
    // Shown while it works, and while it has nothing to do. Both are inactive at first.
    Handle<Object> effect;
    Handle<Object> effectSleep;
    Squash squash;

    void SetNewID(int id) override;
    void SetOldID(int id) override;

    /// Queues the product, if there is a free slot and the ingredients are in stock.
    void AddProduct(ProductData& product);

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;

private:
    static constexpr float TapReach = 0.5f;

    void Enabled() override;
    void OnAddProductFactoryUiHandle(ProductData& product);
    void OnSpeedUpHandle(const MessagerCountDown& message);
    void OnViewCamTutorialHandle();

    /// `tempTimeOffline` is the time away that is left for the products after the first.
    void StartWork(int tempTimeOffline = 0);
    Routine Work(int tempTimeOffline);
    /// Hands the first product to the tray and starts the next, `headStart` seconds into its time. Answers what is left
    /// of those seconds.
    int FinishProduct(int headStart);
    void StoreQueue();
    void AnnounceQueue() const;
    void ShowWorking(bool isWorking);
    bool AnswersTutorialTap() const;

    std::string TimeKey() const { return "timelife" + nameFactory + std::to_string(idBuilding); }
    /// Of the product in production, which is finished when they fall below 0.
    int SecondsLeft() const;
    void SetSecondsLeft(int seconds);

    /// What the stored slots hold.
    std::vector<ProductData*> listDataWaiting_;
    Handle<Task> waitingFactory_;
    TapRule tap_{TapReach};
};

/// Where a dragged recipe enters the factory above it. It leaves out the roof, which the action picker overlaps.
class FactoryIntake : public Component {
public:
    void TriggerBegin(Collider& other) override;
};
