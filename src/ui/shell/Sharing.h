/// The side of the UI root that leads out of the game: screenshots, the share sheet, store links and the feedback mail.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "framework/GameComponent.h"
#include "framework/PerRun.h"

class Sharing : public GameComponent {
public:
    /// Tells whether the file was written.
    using Done = std::function<void(bool)>;

    /// The last capture.
    static inline PerRun<std::optional<Bitmap>> screenshotTexture;

    int bundleVersion = 100000;
    std::string appIdDROI;
    std::string appIdIOS = "123456789";
    /// Each with its scheme, and without a slash at the end.
    std::string storeAndroid;
    std::string storeIOS;
    std::string email;
    std::string emailCC;

    // ---- Links

    static const std::string& AppId() { return root_->appIdDROI; }
    static int BundleVersion() { return root_->bundleVersion; }
    static std::string appVersion();
    /// "ver 1.0 build 100000".
    static std::string appVerstionDetail();
    std::string urlAndroid() const { return storeAndroid + "/store/apps/details?id=" + appIdDROI; }
    std::string urlIOS() const { return storeIOS + "/app/id" + appIdIOS; }
    /// A failure is logged.
    static void OpenUrl(const std::string& url);
    static std::string escapeURL(std::string_view url);
    /// Opens a mail to `email` that holds `data` and a description of the device.
    static void Feedback(std::string_view data);

    // ---- Screenshots

    static std::string screenshotFileName();
    static std::string screenshotPath();
    /// Empty without a capture.
    static Sprite SpriteScreenshotInGame();

    static void TakeScreenshotAndShare();
    /// `onDone` and `destroyOnDone` matter only with `save`.
    static void TakeScreenShot(float delayTime, bool save, Done onDone, bool destroyOnDone);
    /// Does nothing without a capture.
    static void SaveScreenShot(Done onDone, bool destroyOnDone);
    /// Loads the saved file.
    static void GetScreenShot(std::function<void(Sprite)> sprite);
    static void DelScreenShot();
    /// Takes a screenshot only when none is saved.
    static void ShareScreenshotInGame(std::string subject, std::string shareDescription);
    static void TakeAndShareScreenshot(std::string subject, std::string description);

    // ---- No share sheet is attached, so whatever is shared stays on the device.

    static void Share(std::string_view /*title*/, std::string_view /*shareSubject*/, std::string_view /*shareMessage*/,
                      std::string_view /*filePath*/, std::string_view /*fileType*/, std::string_view /*shareUrl*/) {}
    static void CallSocialShareAdvanced(std::string_view /*subject*/, std::string_view /*message*/,
                                        std::string_view /*img*/, std::string_view /*url*/) {}

protected:
    void Created() override { root_ = this; }

private:
    static inline Handle<Sharing> root_;
};
