/// The panels of growing and clearing: the action picker, the countdown, the cost popups and the missing item.
#pragma once

class ItemExpand;
class Object;
class UiCountDown;
class UiExpand;
class UiNotEnough;
class UiSuggestions;
struct GameConfig;

// These two stand above and below the tapped object, which the camera brings to just under the screen's centre.
UiSuggestions& BuildUiSuggestions(Object& layer);
UiCountDown& BuildUiCountDown(Object& layer);

/// Makes `root` the card of one part of a price.
ItemExpand& BuildItemExpand(Object& root);
UiExpand& BuildUiExpand(Object& layer, const GameConfig& config);
UiExpand& BuildUiGoldMine(Object& layer, const GameConfig& config);
UiNotEnough& BuildUiNotEnough(Object& layer);
