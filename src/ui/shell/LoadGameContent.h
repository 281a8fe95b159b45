/// Takes the game from `Init` to `Ready`: it loads the farm's scene behind the loading overlay.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Enums.h"

class LoadGameContent : public Component {
public:
    static inline Handle<LoadGameContent> instance;

    std::vector<std::string> tips{"[TIP] Sneaky Sneaky!!!", "[TIP] Be careful, you're mine!!!",
                                  "[TIP] Impostor is coming!!!"};

    /// For the data manager's current stage.
    static void PrepairDataToPlay() { instance->StartRoutine(DoPrepairDataToPlay()); }
    /// Tells the player that a download has failed.
    static void ShowError(FileStatus status);
    const std::string& randomTip() const;

private:
    void Created() override { instance = this; }

    static Routine DoPrepairDataToPlay();
};
