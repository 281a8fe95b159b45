/// Asks the farm's camera to look somewhere, without opening any panel.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace CameraCue {

void PanTo(Vec2 position, Action onArrived = {});
/// For the tutorial: the player cannot pan away again.
void HoldOn(Vec2 position);

}  // namespace CameraCue
