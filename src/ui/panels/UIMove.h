/// The bar that confirms, mirrors or cancels the building being placed.
#pragma once

#include "ui/shell/Panel.h"

class UIMove : public Panel {
public:
    /// Also pans the camera to the building.
    void Show();
    /// Frees the camera, unless a building is still being placed.
    void Hide() override;

    void OkayHandle();
    // These two do nothing during the tutorial.
    void RotateHandle();
    void CancelHandle();
};
