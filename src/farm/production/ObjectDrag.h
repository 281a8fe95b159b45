/// A seed that lies in the world and sows each plot that it is dragged over.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "farm/production/LandController.h"

class ObjectDrag : public Component {
public:
    ProductData* data = nullptr;

    void PointerDrag() override { Owner().SetPosition(PointerInWorld()); }
    void TriggerBegin(Collider& other) override {
        if (data && other.Is(LandController::Tag)) other.Owner().Get<LandController>().Planting(*data);
    }
};
