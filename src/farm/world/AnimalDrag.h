/// An animal on its way from the shop, which joins the pen that it is released on. Its object needs a kinematic `Body`
/// and a trigger `Collider`.
#pragma once

#include <string>

#include "framework/GameComponent.h"

class AnimalDrag;
struct ShopData;

/// A component, beside a collider, that takes animals in.
class AnimalHome {
public:
    virtual bool Houses(const AnimalDrag& animal) const = 0;
    virtual void AddCage(AnimalDrag& animal) = 0;

protected:
    ~AnimalHome() = default;
};

class AnimalDrag : public GameComponent {
public:
    /// What the animal gives, by which a pen knows its own kind.
    std::string nameProduct;
    ShopData* shopData = nullptr;

    void FillData(ShopData* item) { shopData = item; }

    void TriggerBegin(Collider& other) override;
    void TriggerStay(Collider& other) override;
    void TriggerEnd(Collider& other) override;

private:
    void Update() override;

    /// The pen that it is over.
    Handle<Object> cageController_;
};
