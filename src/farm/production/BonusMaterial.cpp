/*
 * Adds single materials to the player's stock, either directly or after a random draw. `DrawTool`
 * and `DrawSupply` differ only in their lists and go through `Draw`, which calls `Give` on success
 * and reports the result to analytics.
 */
#include "farm/production/BonusMaterial.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "framework/events/EventDispatcherExtension.h"
#include "framework/events/Messages.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

void Draw(const std::vector<const char*>& names, std::string_view harvest, Vec2 position) {
    constexpr int HighestDraw = 100;
    // The chance is decided before a name is picked, so a failed draw uses up one random number
    // and a successful one goes on to the pick.
    if (Random::Rules().Int(0, HighestDraw + 1) > DataManager::GameConfig()->percentRandomMaterial) return;

    const ProductData& material = BonusMaterial::Give(Random::Rules().Pick(names), position);
    // Logged after `Give`, so `item_total` already includes the new piece.
    AnalyticsManager::LogEvent("Bonus_Random_Material", {{"level", PlayerPrefSave::Level()},
                                                         {"harvest", std::string(harvest)},
                                                         {"name_material", material.name},
                                                         {"item_total", material.total()}});
}

}  // namespace

const ProductData& BonusMaterial::Give(std::string_view name, Vec2 position) {
    ProductData& material = DataManager::ProductAsset()->Named(name);
    material.AddTotal(1);
    PostEvent(EventID::OnFxMaterial, MessageFx{.data = &material, .pos = position});
    return material;
}

void BonusMaterial::DrawTool(Vec2 position) {
    using namespace ProductName;
    Draw({Hammer, Shovel, Saw, Gunpowder}, "crops land", position);
}

void BonusMaterial::DrawSupply(std::string_view harvest, Vec2 position) {
    using namespace ProductName;
    Draw({Rope, RoofTiles, Axe}, harvest, position);
}
