/// A tree, a stone or a bush that stands in the way until the right tool is dragged onto it.
#pragma once

#include <string>

#include "engine/base/Math.h"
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
    /// The material that clearing an obstacle of this name gives, or none: it always gives experience as well.
    static const char* YieldOf(std::string_view obstacleName);
    /// The key under which the obstacle of that index in the area's list is saved.
    static std::string AreaKey(int area, int index);
    /// The key of one that stands outside the areas, from its cell.
    static std::string LooseKey(std::string_view obstacleName, Vec2i cell);
    /// Whether the tool has been spent on the obstacle of that key and its yield is still owed. The yield is given
    /// when the clearing ends, or when the farm is next made if it was left before then.
    static bool IsOwed(std::string_view key);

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
