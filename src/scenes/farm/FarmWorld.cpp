/*
 * Builds the base of the farm scene: the grid with its two tilemaps, the controllers for flow and
 * camera, the landscape and the two grandparents. Places and limits come from the map. The camera
 * is the exception to building things here: it is taken from the shell and only set up for this
 * farm.
 */
#include "scenes/farm/FarmWorld.h"

#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "farm/world/BuildingSite.h"
#include "farm/world/CameraManager.h"
#include "farm/world/GameCoreManager.h"
#include "farm/world/Grandparents.h"
#include "farm/world/GridBuildingSystem.h"
#include "scenes/farm/Placeable.h"
#include "ui/shell/GameShell.h"

namespace {

/// Close enough to see a plot well, and wide enough to sweep a field.
constexpr float ZoomedSize = 4.2f;
/// In the layer of the lifted building, below any order that it can have.
constexpr int PreviewOrder = -20000;

/// The camera itself belongs to the base scene.
TouchCamera& PrepareCamera(Camera& camera, const FarmMap& map) {
    camera.background = map.grass;
    // The camera's object must carry a `TouchCamera` already, since none is added here.
    TouchCamera& touch = camera.Owner().Get<TouchCamera>();
    touch.bounds = map.camera.bounds;
    touch.minSize = map.camera.minSize;
    touch.maxSize = map.camera.maxSize;
    // The limits above are this map's by the time the size and the position are set.
    touch.SetSize(map.camera.size);
    touch.JumpTo(map.camera.start);
    return touch;
}

void AddShape(Object& ground, const MapShape& shape) {
    ShapeRenderer& renderer = ground.AddChild("Shape").Add<ShapeRenderer>();
    renderer.sortingLayer = SortingLayer::Background;
    renderer.sortingOrder = GroundOrder::Shapes;
    if (shape.width > 0) {
        renderer.AddStroke(shape.points, shape.width, shape.colour);
    } else {
        renderer.AddPolygon(shape.points, shape.colour);
    }
}

}  // namespace

void AddGrid(Object& scene, const FarmMap& map) {
    Object& root = scene.AddChild("GridBuildingSystem");
    GridBuildingSystem& system = root.Add<GridBuildingSystem>();
    system.grid = root.Add<Grid>();

    system.mainmap = root.AddChild("mainmap").Add<Tilemap>();
    // Only the component is disabled: the object stays active, and the system keeps its handle to
    // the tilemap.
    system.mainmap->SetEnabled(false);
    // Comes after `grid` and `mainmap` are set, so that the system has both when the home areas go
    // through it.
    for (const CellArea& area : map.home) system.DeleteArea(area);

    system.tempmap = root.AddChild("tempmap").Add<Tilemap>();
    system.tempmap->sortingOrder = PreviewOrder;
}

void AddFarmControllers(Object& scene, const FarmMap& map) {
    Object& root = scene.AddChild("GameCoreManager");
    GameCoreManager& core = root.Add<GameCoreManager>();
    const auto tutorialTarget = [&](const std::string& name) -> Object& {
        // Throws `std::out_of_range` when the map's tutorial section lacks the name.
        const CellArea& area = map.tutorial.at(name);
        Object& site = root.AddChild(name, CellCorner(area.position));
        // The object marks only the corner of the site; the component holds all of its cells.
        site.Add<BuildingSite>().area = area;
        return site;
    };
    core.tfTutorialCage = tutorialTarget("tfTutorialCage");
    core.tfTutorialFactory = tutorialTarget("tfTutorialFactory");
    core.tfTutorialLand = tutorialTarget("tfTutorialLand");
    core.posHome = root.AddChild("posHome", map.posHome);
    core.posHarbor = root.AddChild("posHarbor", map.posHarbor);

    CameraManager& manager = scene.AddChild("CameraManager").Add<CameraManager>();
    // The shell must exist by now, as its main camera is taken at once.
    manager.cameraFarm = GameShell::Current()->cameraMain;
    // Uses the handle set just above, so the two lines cannot change places.
    manager.touchCamera = PrepareCamera(*manager.cameraFarm, map);
    manager.sizeZoom = ZoomedSize;
}

void AddLandscape(Object& scene, const FarmMap& map) {
    Object& ground = scene.AddChild("Ground");
    for (const MapShape& shape : map.shapes) AddShape(ground, shape);
    for (const MapPiece& piece : map.scatter) AddFlatPiece(ground, piece, GroundOrder::Scatter);

    Object& scenery = scene.AddChild("Scenery");
    for (const MapPiece& piece : map.scenery) AddStandingPiece(scenery, piece);
}

void AddGrandparents(Object& scene, const FarmMap& map) {
    Object& her = scene.AddChild("GranmaChar", map.grandmother);
    her.Add<GranmaChar>().anim = her.Add<Rig>("granma");

    Object& him = scene.AddChild("GranpaChar", map.grandfather);
    GranpaChar& granpa = him.Add<GranpaChar>();
    granpa.anim = him.Add<Rig>("granpa");
    const CellArea& walk = map.grandfatherWalk;
    granpa.minX = walk.position.x;
    granpa.minY = walk.position.y;
    // Undoes the subtraction in `ReadWalk`: a position of 2 and a size of 4 give back 6.
    granpa.maxX = walk.position.x + walk.size.x;
    granpa.maxY = walk.position.y + walk.size.y;
    // He alone is given a range to walk in, so he alone needs his drawing order kept up to date.
    him.Add<SpriteOrderUpdate>().spr = {granpa.anim};
}
