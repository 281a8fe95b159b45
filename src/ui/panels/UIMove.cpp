/*
 * Runs the panel for placing a building: showing it pans to the pending building, and its buttons
 * only post events. Rotate and cancel do nothing while the tutorial runs.
 */
#include "ui/panels/UIMove.h"

#include "data/Tutorial.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/GridBuildingSystem.h"

void UIMove::Show() {
    Panel::Show();
    if (const Building* building = GridBuildingSystem::TempBuilding()) {
        CameraCue::PanTo(building->Owner().Position());
    }
    Tutorial::Advance(TutorialStep::BuildHenhouse, 2, 3);
    Tutorial::Advance(TutorialStep::BuildLand, 2, 3);
    Tutorial::Advance(TutorialStep::BuildFoodProcessor, 3, 4);
}

void UIMove::Hide() {
    Panel::Hide();
    // The camera stays locked while a building is still pending. `instance` is tested first, so
    // the grid is not asked once it is gone.
    if (GridBuildingSystem::instance && !GridBuildingSystem::TempBuilding()) PostEvent(EventID::OnLockCamera, false);
}

void UIMove::OkayHandle() { PostEvent(EventID::OnUIMoveOkay); }

void UIMove::RotateHandle() {
    if (!Tutorial::IsRunning()) PostEvent(EventID::OnUIMoveRotate);
}

void UIMove::CancelHandle() {
    if (!Tutorial::IsRunning()) PostEvent(EventID::OnUIMoveCancel);
}
