/// The player-wide and per-building values of the save, each under its key in the preference store. The keys and their
/// encodings are the save format: never change one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/Enums.h"

class PlayerPrefSave {
public:
    // ---- The player

    /// True until the game has been quit once.
    static bool IsFirtOpen();
    static void SetIsFirtOpen(bool value);
    static int Coin();
    /// Stores at most `MaxAmount`.
    static void SetCoin(int value);
    static int Diamond();
    static void SetDiamond(int value);
    /// From 1 to `MaxAmount`, whatever is stored.
    static int Level();
    static void SetLevel(int value);
    /// Experience toward the next level.
    static int ExpLevel();
    /// Stores at most `MaxAmount`.
    static void SetExpLevel(int value);
    /// Truck orders sent since the last bonus.
    static int bonusOrder();
    static void SetBonusOrder(int value);
    /// True until the first ship order's goods have been given.
    static bool IsNewHarbor();
    static void SetIsNewHarbor(bool value);

    // ---- The tutorial; `Tutorial` gives these numbers their names

    static bool IsTutorial();
    static void SetIsTutorial(bool value);
    static int stepTutorial();
    static void SetStepTutorial(int value);
    static int stepTutorialCurrent();
    static void SetStepTutorialCurrent(int value);

    // ---- The silo and the storage

    /// The capacity of a store for which none is saved. The data manager installs it.
    static inline std::function<int(ObjectMouseDown)> baseCapacity;

    static int GetMaxStore(ObjectMouseDown kind);
    /// Adds `vl` to the capacity.
    static void SetMaxStore(ObjectMouseDown kind, int vl);
    static bool HasMaxStore(ObjectMouseDown kind);
    /// Saves the base capacity.
    static void ResetMaxStore(ObjectMouseDown kind);
    static int GetLevelStore(ObjectMouseDown kind);
    static void UpLevelStore(ObjectMouseDown kind);

    // ---- The map and the layout

    static int LevelMap();
    static void SetLevelMap(int value);
    /// Whether the area is open.
    static bool GetLockMap(int id);
    /// 1 opens the area.
    static void UnLockMap(int id, int vl);
    /// 0 until the starting layout has been placed.
    static int FirstGame();
    static void SetFirstGame(int value);
    /// The highest building id handed out; ids run from 1.
    static int TotalObject();
    static void SetTotalObject(int value);
    static bool IsDeleteBuilding(int id);
    static void DeleteBuilding(int id);
    /// The building's row in the shop table.
    static int GetTypeObject(int id);
    static void SetTypeObject(int id, int value);
    static int GetAreaX(int id);
    static void SetAreaX(int id, int value);
    static int GetAreaY(int id);
    static void SetAreaY(int id, int value);
    static float GetPositionX(int id);
    static void SetPositionX(int id, float value);
    static float GetPositionY(int id);
    static void SetPositionY(int id, float value);
    /// -1 when mirrored.
    static float GetLocalScaleX(int id);
    static void SetLocalScaleX(int id, float value);

    // ---- Plots

    /// The crop's name; empty for a bare plot.
    static std::string GetSeed(int idLand);
    static void SetSeed(int idLand, std::string value);
    static int GetTimeGrowing(int idLand);
    static void SetTimeGrowing(int idLand, int value);
    static int GetStorageSeed(int id);
    static void SetStorageSeed(int id, int value);

    // ---- Pens

    static int GetTimeCage(int idCage);
    static void SetTimeCage(int idCage, int value);
    static int GetTypeCage(int idCage);
    static void SetTypeCage(int idCage, int value);
    static int GetTotalAnimal(int idCage);
    static void SetTotalAnimal(int idCage, int value);
    /// 1 when that animal has been fed.
    static int GetAnimalEating(int idBuilding, int index);
    static void SetAnimalEating(int idBuilding, int index, int value);
    static int FirstAnimal();
    static void SetFirstAnimal(int value);

    // ---- Factories

    /// The factory whose panel is open; -1 at first.
    static int IDChoose();
    static void SetIDChoose(int value);
    /// The product's row in that queue slot, or -1. A slot that was never written reads 0.
    static int GetProductFactory(int idFactory, int index);
    static void SetProductFactory(int idFactory, int index, int value);
    /// Extra queue slots bought.
    static int GetLevelFactory(int idFactory);
    static void SetLevelFactory(int idFactory, int value);
    static int FirstFactory();
    static void SetFirstFactory(int value);

    // ---- Mini-games

    /// "v1", "v2" or "v3".
    static std::string version_minigame();
    static void SetVersionMinigame(std::string value);
    /// The level reached in the current version.
    static int LevelMiniGame();
    static void SetLevelMiniGame(int value);
    static bool IsEnableMiniGame(std::string_view version);
    static void SetEnableMiniGame(std::string_view version, bool isEnable);

    static std::string TimeOutGame();
    static void SetTimeOutGame(std::string value);
};
