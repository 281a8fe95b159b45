/// The popups that hand out rewards.
#pragma once

class Object;
class UIAchievement;
class UiGiftMain;
class UiLevelUp;
class UiVideoReward;

UiLevelUp& BuildUiLevelUp(Object& layer);
UIAchievement& BuildUIAchievement(Object& layer);
UiGiftMain& BuildUiGiftMain(Object& layer);
UiVideoReward& BuildUiVideoReward(Object& layer);
