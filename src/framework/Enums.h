/// The enumerations that several layers share. Their names and numbers are in saves and tables; EnumNames.h converts.
#pragma once

/// The kind of a tappable world object. `Silo` and `Storage` also name the two stores.
enum class ObjectMouseDown {
    None,
    Silo,
    Storage,
    MainHouse,
    Market,
    Orders,
    Crops,
    MapLock,
    Garbage,
    Cage,
    Factory,
    Building,
    OldTree,
    Gift,
    Car,
    Harbor,
    GoldMine
};

/// A family of products, or a tab of the market.
enum class TabName { Food, Garment, FoodPet, Material, Crops, Flower, OldTree, Pet, BuyMarket, SaleMarket };

enum class TypeShop { Farms, Factories, Animals, Plants, Decorations };

/// The panel that a tab button belongs to.
enum class TypeTab { TabShop, TabStorage, TabSilo, Achievement };

/// Whether an effect shows goods going into a producer or coming out of it.
enum class TypePut { PutIn, Collect };

enum class ToastType { Loading, Notification, Error, Unlock };

enum class UIAnimType { Scale, Zoom };

/// Where a turning puzzle piece has come to point.
enum class RotateDirection { none, right, left, down, up };

/// The kind of a puzzle handle.
enum class MG3_MouseHandle { Eat, Rock, Fail, Saw, Fire, Raft };

/// What a loader hands to its callback.
enum class FileStatus { Fail = -1, Download, Success, TimeOut, NoInternet, NotFound, Exception };
