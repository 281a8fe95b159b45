/// A pen of up to six animals of one kind. One unit of feed serves them all, and each that was fed gives one product.
#pragma once

#include <vector>

#include "farm/world/AnimalDrag.h"
#include "farm/world/BaseBuilding.h"
#include "farm/world/Tap.h"

class Cage;
class CountDownTime;

class CageController : public BaseBuilding, public AnimalHome {
public:
    std::string nameProduct;
    std::string nameFeed;
    /// Played on a tap.
    std::string nameSound;
    /// Every slot, in the order in which they fill. An animal's object is active once it is bought.
    std::vector<Handle<Cage>> listAnimal;
    Handle<CountDownTime> countDownTime;
    Squash squash;

    void SetNewID(int id) override;
    void SetOldID(int id) override;
    void HandleEvent() override;
    void UpdateOrderLayer() override;

    bool Houses(const AnimalDrag& animal) const override;
    /// Buys the animal.
    void AddCage(AnimalDrag& animal) override;
    /// Feeds the hungry animals. They join a countdown that is already running.
    void Raising();
    void Harvest();
    /// The animals that it houses, each of which gives one product when fed.
    int AnimalCount() const;
    bool HasRoom() const { return AnimalCount() < SlotCount(); }

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;
    void TriggerBegin(Collider& other) override;

private:
    void Enabled() override;
    void OnSpeedUpHandle(const MessagerCountDown& message);
    void OnViewCamTutorialHandle();

    void Identify(int id);
    void DelayLoadTime();
    void StartCountDown();
    void Collect();

    int SlotCount() const { return static_cast<int>(listAnimal.size()); }
    int FedCount() const;
    bool IsFed(int slot) const;
    Cage& Animal(int slot) const { return *listAnimal.at(static_cast<std::size_t>(slot)); }
    ProductData& Feed() const;

    TapRule tap_;
    bool isHarvest_ = false;
};
