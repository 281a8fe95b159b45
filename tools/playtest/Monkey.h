/// Plays at random: taps, double taps, drags, long presses, pinches, the back key and waits, aimed mostly at what can
/// be pressed. What it pulls from the picker or the shop it mostly takes to where that belongs.
#pragma once

#include <vector>

class Driver;
class Random;
struct Sighting;

/// One action. The monkey never gets the game to quit.
void MonkeyAround(Driver& driver, Random& random);

/// Draws a name first and then one of that name, so that forty trees count no more than one market.
const Sighting& PickByKind(const std::vector<Sighting>& choices, Random& random);
