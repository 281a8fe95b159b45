/// What every panel with a wait shows: the time left, and what it costs to skip it.
#pragma once

class Label;

/// Answers the price, in diamonds.
int ShowSpeedUpOffer(int secondsLeft, Label& time, Label& price);
