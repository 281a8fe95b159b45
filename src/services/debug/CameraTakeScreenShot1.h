/// A developer's tool for store pictures and icons: saves a camera's view, enlarged, on the desktop. Space takes one.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Camera;

class CameraTakeScreenShot1 : public Component {
public:
    int UpScale = 4;
    Handle<Camera> cameraMain;
    /// Seconds that each of the `subjects` gets to settle.
    float waitToTake = 1;
    std::vector<Handle<Object>> subjects;

    /// An empty name stands for one made of the date and time.
    void SaveScreenshot(std::string fileName);
    void SaveOneScreenshot() { SaveScreenshot({}); }
    /// Shows the `subjects` one at a time, and saves each under its name.
    void SaveAllScreenshot() { StartRoutine(SaveSubjects()); }

private:
    void Update() override;

    Routine SaveSubjects();
};
