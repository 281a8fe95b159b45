/// The panels of growing and clearing: the action picker, the countdown, the cost popups and the missing item.
#pragma once

class Object;
class UiCountDown;
class UiExpand;
class UiNotEnough;
class UiSuggestions;

// These two stand above and below the tapped object, which the camera brings to just under the screen's centre.
UiSuggestions& BuildUiSuggestions(Object& layer);
UiCountDown& BuildUiCountDown(Object& layer);

UiExpand& BuildUiExpand(Object& layer);
UiExpand& BuildUiGoldMine(Object& layer);
UiNotEnough& BuildUiNotEnough(Object& layer);
