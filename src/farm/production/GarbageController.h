/// A tree, a stone or a bush that stands in the way until the right tool is dragged onto it.
#pragma once

#include <string>

#include "framework/GameComponent.h"

class Animator;
class Building;
class MouseDownObject;
class ObjFollow;

class GarbageController : public GameComponent {
public:
    // The states of `anim`: the tool at work, and the obstacle going.
    static constexpr const char* WorkState = "stonePickaxe";
    static constexpr const char* VanishState = "stoneDestroy";

    Handle<Animator> anim;
    Handle<Collider> polygon;
    Handle<Building> building;
    Handle<MouseDownObject> mouseDownObject;
    /// It stands outside the areas, and is saved under its name and cell.
    bool isObjectInMap = false;

    /// The name of the tool that clears an obstacle of this name.
    static const char* ToolFor(std::string_view obstacleName);

    /// Removes an obstacle that the save has as cleared. One in a locked area can be neither tapped nor cleared.
    void Init(std::string key, bool isLockMap);
    /// For when it has taken its cells.
    void LoadObjectInMap();
    /// Uses up one of the icon's tool and starts the clearing, once `polygon` has been switched off.
    void HandleDestroyObject(const ObjFollow& objFollow);

    bool isDestroy() const;
    void SetIsDestroy(bool value);

    void TriggerBegin(Collider& other) override;

private:
    void Enabled() override { Listen(EventID::OnViewCamTutorial, &GarbageController::OnViewCamTutorialHandle); }
    void FirstFrame() override;
    void OnViewCamTutorialHandle();

    Routine Clear();
    void GiveYield();

    std::string key_;
};
