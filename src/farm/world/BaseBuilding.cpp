/*
 * Turns the seconds left into one of three growth pictures.
 */
#include "farm/world/BaseBuilding.h"

#include "data/tables/ProductAsset.h"

const Sprite& BaseBuilding::GrowthStage(int secondsLeft) const {
    if (secondsLeft <= 0) return data->spStage3;
    const int tempTime = data->time / 3;
    // With a time of 100 the third is 33: 66 seconds left still show the first stage, 65 the
    // second.
    return secondsLeft < 2 * tempTime ? data->spStage2 : data->spStage1;
}
