/// The rows of the achievement table, by what counts toward them. The numbers are part of the save.
#pragma once

enum class AchievementRow {
    HarvestCrops = 0,
    MakeFeed = 1,
    UseMilk = 2,
    NotOpen = 3,
    CollectEggs = 4,
    CollectMilk = 5,
    CollectBacon = 6,
    CollectFleece = 7,
    BakeBread = 8,
    SewGarments = 9,
    SendOrders = 10,
    MakePopcorn = 11,
    CookDishes = 12,
    ServeTacos = 13,
    FellCherryTrees = 14,
};
