/// Runs the rescue levels by themselves, without the mini-game host. No scene uses it at present.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class Label;

class MNG2_GameManager : public Component {
public:
    static inline Handle<MNG2_GameManager> instance;

    /// The two panels. They must not be children of the manager, whose first child is the level.
    Handle<Object> win;
    Handle<Object> lost;
    std::vector<Template> levels;
    /// A level number to force, counted from 1; 0 for none.
    int levelToTest = 0;
    /// The fireworks.
    Template phaohoa;
    Handle<Label> textLevel;
    int keyCount = 0;

    void Init();
    void Win();
    void Lost() { StartRoutine(ShowLoss()); }
    /// Starts the stored level afresh.
    void ButtonHandle();
    void ButtonNext() {}

private:
    void Created() override { instance = this; }
    void FirstFrame() override { Init(); }
    void Update() override;

    int StoredIndex() const;
    Routine ShowWin();
    Routine ShowLoss();
};
