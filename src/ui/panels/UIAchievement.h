/// Lists the achievements, the furthest along first, and pays each finished tier.
#pragma once

#include "engine/scene/Template.h"
#include "ui/shell/Panel.h"

struct AchievementData;

// One row, bound by `FillData` to a record that it does not own. Its other methods need that call
// first.
class ItemAchievement : public Component {
public:
    Handle<Image> icon;
    Handle<Label> txtName;
    // Hidden once the tier is reached, or when there is no description.
    Handle<Label> txtDes;
    Handle<Label> txtExp;
    Handle<Label> txtDiamond;
    // Takes the place of `objProgress` once the tier is reached.
    Handle<Object> btnClaim;
    Handle<Object> objProgress;
    Handle<Label> txtCount;
    Handle<Image> fillProgress;

    void FillData(AchievementData& achievementData);
    void LoadUiItem();
    void Btn_Claim_Click();

private:
    bool IsReached() const;

    AchievementData* achievementData_ = nullptr;
};

class UIAchievement : public Panel {
public:
    Template itemAchievement;
    Handle<Object> content;
    Handle<Label> txtCount;

    void Show();
};
