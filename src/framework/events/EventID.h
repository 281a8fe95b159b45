/// Every event of the game, with the one type that its payload has. An event without a note carries nothing.
#pragma once

enum class EventID {
    // ---- Characters and the course of a game
    None = 0,
    OnFSMStateEnter = 1,    // CharacterFinitState*
    OnFSMStateUpdate = 2,   // MessageFSMUpdate
    OnFSMStateExit = 3,     // CharacterFinitState*
    OnAnimatorTrigger = 4,  // MessageAnimator
    OnAttack = 5,           // unused
    OnDeath = 6,            // none that a listener reads
    OnInit = 7,             // Character*
    OnDamage = 8,           // unused
    OnLevelUp = 9,
    OnGameLost = 10,
    OnGameWin = 11,

    // ---- The farm and its panels
    OnShowUIMove = 101,  // bool
    OnShowUILand = 103,  // unused
    OnHideUILand = 104,  // unused
    OnShowUICage = 105,  // never posted
    OnHideUICage = 106,
    OnDragItem = 107,             // MessagerDragItem
    OnSendTimeLand = 108,         // unused
    OnSendTimeCage = 109,         // never posted
    OnSendTimeFactory = 110,      // int: seconds left
    OnSendTimeTree = 111,         // unused
    OnLockCamera = 112,           // bool
    OnShowUIFactory = 113,        // MessagerUiFactory
    OnAddProductFactory = 115,    // MessageFactory
    OnShowUIShopAnimal = 116,     // unused
    OnZoomCamera = 117,           // bool
    OnThuHoachFactory = 118,      // int: factory id
    OnThaTayFactory = 119,        // ProductData*
    OnUpgradeComplite = 120,      // ObjectMouseDown
    OnAddProductFactoryUi = 121,  // ProductData*
    OnShowUiUpMove = 122,         // MessagerUpMove
    OnCompliteUpMove = 123,       // MessagerUpMove
    OnShowHandTutorial = 124,     // bool
    OnShowFxDestroy = 125,        // MessageFx

    // ---- Placement, taps and tabs
    OnUIMoveOkay = 200,
    OnUIMoveRotate = 201,
    OnUIMoveCancel = 202,
    OnClickObject = 203,           // MessageObject
    OnClickButtonTab = 205,        // MessagerTab
    OnShowPopupUpgrade = 206,      // ObjectMouseDown
    OnLoadToggleSuggestion = 207,  // int: toggle index
    OnHideToggleSuggestion = 208,
    OnShowExit = 210,

    // ---- Production, orders, market and harbor
    OnUpdateAchie = 300,     // int: achievement number
    OnItemOrderClick = 301,  // OrderData*
    OnShowShop = 302,        // TypeShop
    CarStart = 303,          // OrderData*
    CarReceiveGold = 304,    // unused
    OnResetOrder = 305,      // OrderData*
    OnLoadUiOrderMap = 306,
    OnCountDownComplete = 307,  // unused
    OnUpdateProgress = 308,     // MessagerCountDown
    OnSpeedUp = 309,            // MessagerCountDown
    OnExpandMap = 310,          // int: map-area id
    OnNotEnought = 311,         // MessagerUiNotEnought
    OnShowRequirements = 312,   // ProductData*
    OnHidePopupLevelUp = 313,   // int
    OnUpdateBonus = 314,
    OnAddProduct = 315,  // MessagerAddProduct
    OnShowVideoReward = 316,
    OnUnlockSlotMarket = 317,     // bool
    OnAddProductMarket = 318,     // DataMarket*
    OnItemStoreClick = 319,       // ProductData*
    OnLoadProductSale = 320,      // ProductData*
    OnSpeedUpMarket = 321,        // bool
    OnCountDownTimeMarket = 322,  // int: seconds left
    OnClaimCoinMarket = 323,
    OnStartSale = 324,  // unused
    OnCompliteSale = 325,
    OnItemOrderHarborClick = 326,  // ItemOrderHarbor*
    OnViewLocationHarbor = 327,
    OnResetOrderHarbor = 328,  // OrderHarborData*
    OnSpeedUpHarbor = 329,
    OnShipStar = 330,             // OrderHarborData*
    OnSpeedUpDeledeHarbor = 331,  // ItemOrderHarbor*
    OnShipBack = 332,
    OnStartCountDownHarbor = 333,  // int: seconds of the voyage
    OnUpdateTimeHarbor = 334,      // int: seconds left
    OnExploitGoldMine = 335,
    OnHarvestGoldMine = 336,
    OnUnLockMap = 337,  // MapLockController*
    OnViewLocationHome = 338,

    // ---- Effects
    OnFxPutIn = 400,  // MessageFx
    OnCompleteLoadMain = 401,
    OnUpdateExp = 402,
    OnFxMaterial = 403,          // MessageFx
    OnFxStagesCrops = 404,       // MessageFx
    OnFxPutCoin = 405,           // Vec2: a world position
    OnFxUi = 406,                // unused
    OnFxPutDiamond = 407,        // MessageFx
    OnFxFloorHouse = 408,        // int: floor count
    OnShowMinigameInFarm = 409,  // bool

    // ---- Tutorial
    OnViewCamTutorial = 500,
    OnLoadTutorial = 501,

    // ---- Farm rescue
    OnUpdateProgressG3 = 600,   // float: path progress 0 to 1
    OnCompleteKeyHandle = 601,  // MessagerKeyHandle
    OnMG3Replay = 602,
    OnMG3Home = 603,
    OnStopHandle = 604,           // bool
    OnMouseDownHandle = 605,      // MG3_MouseHandle
    OnConfinement = 606,          // std::string: the poster's object name
    OnCompleteConfinement = 607,  // unused
    OnCompleteRotate = 608,       // RotateDirection
    OnContiniueMove = 609,
};
