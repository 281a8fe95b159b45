/*
 * Renders a camera at a multiple of the screen size and writes the picture as a PNG to the
 * desktop, for one view or for each subject in turn.
 */
#include "services/debug/CameraTakeScreenShot1.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/store/Files.h"
#include "framework/extras/Diagnostics.h"

void CameraTakeScreenShot1::Update() {
    if (Input::KeyPressed("Space")) SaveScreenshot("icon.png");
}

void CameraTakeScreenShot1::SaveScreenshot(std::string fileName) {
    if (fileName.empty()) fileName = DatedScreenshotName();
    // `UpScale` applies to both sides: at 4, a 1920x1080 screen gives 7680x4320, sixteen times the
    // pixels.
    Files::Write(Files::Join(Device::DesktopFolder(), fileName),
                 Graphics::RenderCamera(*cameraMain, Screen::Size() * UpScale).EncodePng());
}

Routine CameraTakeScreenShot1::SaveSubjects() {
    for (const Handle<Object>& subject : subjects) {
        // Compares positions in the list, not the objects' names, so exactly one entry matches on
        // each pass.
        for (const Handle<Object>& other : subjects) other->SetActive(&other == &subject);
        co_await Seconds(waitToTake);
        co_await EndOfFrame();
        SaveScreenshot(subject->name + ".png");
        co_await EndOfFrame();
    }
}
