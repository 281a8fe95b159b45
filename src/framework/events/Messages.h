/// The records that events carry: `PostEvent(EventID::OnFxPutIn, MessageFx{.data = product, .pos = position})`.
/// Positions are in the world. A listener that needs a record after the post keeps a copy.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/Enums.h"
#include "framework/events/EventID.h"

class Building;
class ItemShop;
struct ProductData;
struct ShopData;

/// A world object that was tapped, or that the camera should look at.
struct MessageObject {
    Vec2 pos;
    /// Run when the camera has arrived, which is later: wrap it in `GameComponent::WhileAlive`.
    Action callBack;
    int numTargetZoomCam = 0;
    ObjectMouseDown type = ObjectMouseDown::None;
    /// The object's name, or the display name of what it holds.
    std::string name;
    Handle<Object> wiltedTree;
    /// Finished goods are waiting.
    bool isHarvest = false;
    /// It is producing.
    bool isRaising = false;
    /// Seconds left.
    int timeCount = 0;
    ProductData* data = nullptr;
    Sprite spRaising;
    /// The preference key of its countdown.
    std::string nameKey;
    /// Its name in the scene.
    std::string nameCage;
    int idFactory = 0;
    int idMap = 0;
    Handle<Building> building;
};

struct MessageFx {
    ProductData* data = nullptr;
    TypePut typePut = TypePut::PutIn;
    Vec2 pos;
};

struct MessagerCountDown {
    /// The countdown's preference key.
    std::string keyId;
    /// Seconds left.
    int timeLife = 0;
};

/// Asks a store to take goods in. One of the two actions runs before the post returns.
struct MessagerAddProduct {
    ProductData* data = nullptr;
    int cropYields = 1;
    Action onDone;
    Action onFail;
};

struct MessageFactory {
    int id = 0;
    /// Seconds.
    int time = 0;
};

struct MessagerUiFactory {
    bool isShow = false;
    int idFactory = 0;
    /// Seconds left.
    int time = 0;
};

struct MessagerUpMove {
    int idBuilding = 0;
    Vec2 pos;
};

/// A tool or material, and how many of it are missing.
struct MessagerUiNotEnought {
    ProductData* productData = nullptr;
    int need = 0;
};

struct MessagerTab {
    TypeTab typeTab = TypeTab::TabShop;
    TypeShop typeShop = TypeShop::Farms;
    TabName tabName = TabName::Food;
};

/// Something has been dragged out of the shop or the action picker.
struct MessagerDragItem {
    /// What to make at `pos`.
    Template obj;
    Vec2 pos;
    Handle<ItemShop> item;
    /// What that row shows.
    ShopData* shopData = nullptr;
    ProductData* productData = nullptr;
    ObjectMouseDown typeObject = ObjectMouseDown::None;
};

struct MessagerKeyHandle {
    /// The name of the object that the key acts on.
    std::string nameObjectAction;
    Handle<Object> posPlayerMoveTo;
};

/// The data of the `Ready` state.
struct MessageGSReady {
    int stageIndex = 0;
    int enemyTotal = 0;
};

struct MessageBuff {
    EventID eventID = EventID::None;
    float process = 0;
    float totalTime = 0;
    float elapsed = 0;
};
