/*
 * Captures the screen, writes the picture as a PNG to one path and passes that path on; it also
 * opens links and a feedback mail. `TakeScreenShot` fills `screenshotTexture` and `SaveScreenShot`
 * writes it, while `TakeAndShareScreenshot` writes its capture straight to the file and leaves the
 * memory copy alone. Captures, saves and loads run as routines on `root_`, so `Created` must come
 * first.
 */
#include "ui/shell/Sharing.h"

#include <cctype>

#include "engine/base/Utf8.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/store/Files.h"
#include "framework/loading/FileExtend.h"
#include "framework/loading/MainThreadDispatcher.h"
#include "services/debug/DebugMode.h"

namespace {

/// A failure is logged. The picture is kept beside the save, where a link of its name leads nowhere.
bool Write(const Bitmap& picture) {
    // Encoding and writing share one try, so a standard exception from either becomes false and
    // does not end the calling routine.
    try {
        Files::Write(Sharing::screenshotPath(), picture.EncodePng());
        return true;
    } catch (const std::exception& error) {
        DebugMode::LogError(error.what());
        return false;
    }
}

Routine DOTakeScreenShot(float delayTime, bool save, Sharing::Done onDone, bool destroyOnDone) {
    co_await Seconds(delayTime);
    co_await EndOfFrame();
    *Sharing::screenshotTexture = Graphics::CaptureScreen();
    if (save) Sharing::SaveScreenShot(onDone, destroyOnDone);
}

Routine DOSaveScreenShot(Sharing::Done onDone, bool destroyOnDone) {
    co_await EndOfFrame();
    // The slot is read after the wait. If `DelScreenShot` has emptied it meanwhile, nothing is
    // written and `onDone` gets false.
    std::optional<Bitmap>& picture = *Sharing::screenshotTexture;
    const bool isSaved = picture && Write(*picture);
    if (isSaved) DebugMode::Log("DOSaveScreenShot: " + Sharing::screenshotPath());
    // A failed write keeps the capture for another try. The reset comes before `onDone`, so with
    // `destroyOnDone` the callback finds no picture in memory after a success.
    if (isSaved && destroyOnDone) picture.reset();
    if (onDone) onDone(isSaved);
}

// The texts are taken by value because the routine resumes after its caller has returned, when
// references to the caller's strings could dangle.
Routine DOTakeAndShare(std::string subject, std::string description) {
    co_await EndOfFrame();
    if (Write(Graphics::CaptureScreen()))
        Sharing::Share("Screenshot", subject, description, Sharing::screenshotPath(), "image/png", "");
}

}  // namespace

std::string Sharing::appVersion() { return Device::Version(); }

std::string Sharing::appVerstionDetail() { return fmt::format("ver {} build {}", appVersion(), BundleVersion()); }

void Sharing::OpenUrl(const std::string& url) {
    try {
        Device::OpenUrl(url);
    } catch (const std::exception& error) {
        Log::Error("Unable to open URL: {}", error.what());
    }
}

std::string Sharing::escapeURL(std::string_view url) {
    constexpr std::string_view Unreserved = "-_.~";
    std::string escaped;
    for (const char character : url) {
        // `isalnum` is undefined for most negative values, which a signed char holds from 0x80 up.
        // Such bytes are escaped one by one, so é in UTF-8 becomes %C3%A9, and a space becomes
        // %20.
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || Unreserved.find(character) != Unreserved.npos;
        escaped += isPlain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void Sharing::Feedback(std::string_view data) {
    const DeviceInfo& device = Device::Info();
    const std::string body = fmt::format(
        "Please enter your message here\n\n\n\n\n{}!!! Please DO NOT modify this: \n{}\nDevice Model: {}\n"
        "System Memory: {}\nGraphics Memory: {}\nGraphics Name: {}\nGraphics Vendor: {}\nGraphics Version: {}",
        data, appVerstionDetail(), device.model, device.systemMemoryMb, device.graphicsMemoryMb, device.graphicsName,
        device.graphicsVendor, device.graphicsVersion);
    // An empty `emailCC` leaves the whole cc part out. Subject and body are escaped below, or a
    // line break or & in them would spoil the query.
    const std::string copy = root_->emailCC.empty() ? "" : "cc=" + root_->emailCC + "&";
    OpenUrl(fmt::format("mailto:{}?{}subject={}&body={}", root_->email, copy,
                        escapeURL("Feedback from " + Device::ProductName()), escapeURL(body)));
}

// A product called My Game gives my_game.png. The name holds no time or number, so all captures
// share one path.
std::string Sharing::screenshotFileName() {
    std::string name = Utf8::ToLower(Device::ProductName());
    std::ranges::replace(name, ' ', '_');
    return name + ".png";
}

std::string Sharing::screenshotPath() { return Files::Join(Device::PersistentDataPath(), screenshotFileName()); }

Sprite Sharing::SpriteScreenshotInGame() {
    const std::optional<Bitmap>& picture = *screenshotTexture;
    return picture ? Sprite::FromBitmap(*picture) : Sprite{};
}

void Sharing::TakeScreenshotAndShare() {
    const auto share = [](bool isSaved) {
        if (isSaved) ShareScreenshotInGame("Screenshot", "");
    };
    TakeScreenShot(0, true, share, false);
}

void Sharing::TakeScreenShot(float delayTime, bool save, Done onDone, bool destroyOnDone) {
    root_->StartRoutine(DOTakeScreenShot(delayTime, save, std::move(onDone), destroyOnDone));
}

void Sharing::SaveScreenShot(Done onDone, bool destroyOnDone) {
    if (*screenshotTexture) root_->StartRoutine(DOSaveScreenShot(std::move(onDone), destroyOnDone));
}

void Sharing::GetScreenShot(std::function<void(Sprite)> sprite) {
    DebugMode::Log(" GetScreenShot");
    root_->StartRoutine(FileExtend::DOLoadSprite(Files::UrlOf(screenshotPath()), std::move(sprite)));
}

void Sharing::DelScreenShot() {
    // File and memory copy go together when the dispatcher runs this, so both may still exist
    // right after the call.
    MainThreadDispatcher::Enqueue([] {
        Files::Delete(screenshotPath());
        screenshotTexture->reset();
    });
}

void Sharing::ShareScreenshotInGame(std::string subject, std::string shareDescription) {
    if (!Files::Exists(screenshotPath())) TakeAndShareScreenshot(std::move(subject), std::move(shareDescription));
}

void Sharing::TakeAndShareScreenshot(std::string subject, std::string description) {
    root_->StartRoutine(DOTakeAndShare(std::move(subject), std::move(description)));
}
