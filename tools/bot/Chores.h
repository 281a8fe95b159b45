/// The things that the bot does on the farm. Each looks whether it is worth doing, does it once, and answers whether it
/// did. It may leave a panel open.
#pragma once

#include "bot/Hands.h"
#include "bot/Plan.h"

struct Turn {
    Hands& hands;
    const Holdings& farm;
    const Plan& plan;
};

/// Drags an entry of the open action picker, turning its pages if need be, over the places.
void UsePicker(Hands& hands, int entry, std::vector<Vec2> places);
/// The middle of what a building covers.
Vec2 MiddleOf(const Component& building);

// Growing.cpp
bool HarvestPlots(const Turn& turn);
bool SowPlots(const Turn& turn);
bool CollectFromPen(const Turn& turn);
bool FeedPen(const Turn& turn);
bool PickFruit(const Turn& turn);
bool FellWiltedTree(const Turn& turn);

// Crafting.cpp
bool EmptyTray(const Turn& turn);
bool FillQueue(const Turn& turn);
bool CollectFromMine(const Turn& turn);
bool StartMine(const Turn& turn);

// Trading.cpp
bool UnloadTruck(const Turn& turn);
bool SendTruck(const Turn& turn);
bool UnloadShip(const Turn& turn);
bool SendShip(const Turn& turn);
bool SellSurplus(const Turn& turn);
bool BuyAtMarket(const Turn& turn);

// Improving.cpp
bool BuyFromShop(const Turn& turn);
bool UpgradeStore(const Turn& turn);
bool ClearObstacle(const Turn& turn);
bool OpenArea(const Turn& turn);
bool ClaimAchievement(const Turn& turn);
/// The coins beyond those that are kept for seed.
int CoinsToSpend(const Holdings& farm);
