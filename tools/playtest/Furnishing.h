/// Enters buildings into the save of a running farm, for its next launch. They gather around the start of the view.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"

class Object;
struct ShopData;

class Furnishing {
public:
    /// The farm must have been restored.
    Furnishing();

    /// The player of the full farm: past the tutorial, at a high level, with every area open. Call before the farm
    /// is restored, and let it restore again before `BuildFullFarm`.
    static void WriteFullFarmPlayer();
    /// Two of each building but the animals, and `plots` plots, all at work: sown, full and fed, with full queues.
    /// All keep working for over a minute and a half.
    void BuildFullFarm(int plots) const;

    /// Answers the building's id. `setUp` may write more of its state, and gets a sample to tell what it is.
    int Build(ShopData& item, const std::function<void(int id, const Object& sample)>& setUp = {}) const;

private:
    /// The nearer to the start of the view the earlier.
    std::vector<Vec2i> cells_;
};
