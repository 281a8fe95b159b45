/*
 * Turns a table of decorations into templates, one for each row, which build their object only
 * when they are run. The row's look decides between a still sprite and a rig, and whether the
 * object is marked as flat for the drawing order.
 */
#include "scenes/farm/Decorations.h"

#include "farm/world/BaseBuilding.h"
#include "scenes/farm/Placeable.h"

namespace {

enum class Look { Still, Moving, Flat };

struct Decoration {
    const char* name;
    /// Its sprite in farm/decor, and its rig if it moves.
    const char* art;
    Vec2i size;
    Look look = Look::Still;
};

constexpr Decoration Decorations[]{
    {"Hay Bale", "hay_bale", {1, 1}},
    {"Wooden Fence", "wooden_fence", {2, 1}},
    {"Stone Path", "stone_path", {1, 1}, Look::Flat},
    {"Scarecrow", "scarecrow", {1, 1}},
    {"Flower Cart", "flower_cart", {2, 1}},
    {"Garden Bench", "garden_bench", {2, 1}},
    {"Lamp Post", "lamp_post", {1, 1}},
    {"Birdhouse", "birdhouse", {1, 1}},
    {"Topiary", "topiary", {1, 1}},
    {"Wishing Well", "wishing_well", {2, 2}},
    {"Duck Pond", "duck_pond", {3, 3}, Look::Moving},
    {"Fountain", "fountain", {2, 2}, Look::Moving},
    {"Gazebo", "gazebo", {3, 3}},
    {"Windmill", "windmill", {3, 3}, Look::Moving},
};

void BuildDecoration(Object& root, const Decoration& decoration) {
    const Sprite sprite = Sprite::Named(fmt::format("farm/decor/{}", decoration.art));
    const Placeable placeable = BuildPlaceable(root, decoration.size);
    // The collider follows the still sprite even for a moving decoration, so such a row needs a
    // sprite as well as a rig.
    placeable.FitCollider(sprite);
    placeable.order.isDecoMap = decoration.look == Look::Flat;
    if (decoration.look == Look::Moving) {
        placeable.AddRig("picture", decoration.art);
    } else {
        placeable.AddSprite("picture", sprite);
    }
    root.Add<DecorBuild>();
}

}  // namespace

std::vector<Template> DecorationTemplates() {
    std::vector<Template> templates;
    for (const Decoration& decoration : Decorations) {
        // Captures the row by reference, which holds because the table has static storage and
        // outlives the templates. With a local table the reference would dangle.
        templates.emplace_back(decoration.name, [&decoration](Object& root) { BuildDecoration(root, decoration); });
    }
    return templates;
}
