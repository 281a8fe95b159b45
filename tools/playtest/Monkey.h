/// Plays at random: taps, drags, long presses and waits, aimed mostly at what can be pressed.
#pragma once

class Driver;
class Random;

/// One action. The monkey never gets the game to quit.
void MonkeyAround(Driver& driver, Random& random);
