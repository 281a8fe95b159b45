/*
 * Prices the remaining wait, writes time and price to the caller's labels, and returns the same
 * price, so a caller can charge exactly what is shown.
 */
#include "ui/panels/SpeedUpOffer.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Util.h"

int ShowSpeedUpOffer(int secondsLeft, Label& time, Label& price) {
    const int diamonds = DataManager::GameConfig()->GetDiamondTime(secondsLeft);
    time.SetText(Util::ConvertTime(secondsLeft));
    price.SetText(std::to_string(diamonds));
    return diamonds;
}
