/// The popups that hand out rewards.
#pragma once

class Object;
class UIAchievement;
class UiGiftMain;
class UiLevelUp;
class UiVideoReward;

UiLevelUp& AddUiLevelUp(Object& layer);
UIAchievement& AddUIAchievement(Object& layer);
UiGiftMain& AddUiGiftMain(Object& layer);
UiVideoReward& AddUiVideoReward(Object& layer);
