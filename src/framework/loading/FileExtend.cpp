/*
 * Moves data between the game and its files, assets and downloads, and turns failures into log
 * lines, statuses or empty results. Texts, bytes and pictures all end in `Deliver`, which decodes
 * inside a try block and then hands the receiver a pointer to its own local value. Downloads are
 * routines that poll their request once a frame and decode only when it has finished. `SaveData`
 * and `LoadData` are a pair and must agree on folder, suffix and binary form.
 */
#include "framework/loading/FileExtend.h"

#include "engine/audio/Audio.h"
#include "engine/base/Anchor.h"
#include "engine/base/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/HttpRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/store/Files.h"
#include "engine/time/Time.h"

namespace {

constexpr float StallSeconds = 5;
constexpr const char* DataSuffix = ".gd";
// Tried in this order, so a name that exists as both .json and .txt loads the .json.
constexpr std::array TextSuffixes{".json", ".txt", ".bytes"};
constexpr std::array PictureSuffixes{".png"};

/// Hands `result` what `make` answers, or `Fail` when it throws.
template <class T, class Make>
void Deliver(const FileExtend::Result<T>& result, Make make) {
    std::optional<T> loaded;
    try {
        loaded = make();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    // Called outside the try block, so that an exception from the receiver is not mistaken for a
    // failed load. The value dies when this function returns, which is why a receiver has to move
    // or copy it.
    result(loaded ? &*loaded : nullptr, loaded ? FileStatus::Success : FileStatus::Fail);
}

template <class T, class Decode>
void DeliverAsset(const FileExtend::Result<T>& result, const std::string& name, const auto& suffixes, Decode decode) {
    for (const char* suffix : suffixes) {
        // The first suffix that exists decides. If its content cannot be decoded, the outcome is
        // `Fail` and no further suffix is tried.
        if (Assets::Exists(name + suffix)) return Deliver(result, [&] { return decode(Assets::Read(name + suffix)); });
    }
    result(nullptr, FileStatus::NotFound);
}

}  // namespace

std::string FileExtend::FileNameToPath(std::string_view fileName) {
    return Files::Join(Device::PersistentDataPath(), fileName);
}

void FileExtend::Delete(const std::string& path) {
    try {
        // A file that is already gone is not an error and logs nothing.
        if (Files::Exists(path)) Files::Delete(path);
    } catch (const std::exception& error) {
        Log::Error("[WWWWHeper] + Delete: {}", error.what());
    }
}

void FileExtend::Save(const std::function<void(FileStatus)>& status, const std::string& path, std::string_view bytes) {
    FileStatus outcome = FileStatus::Success;
    try {
        if (path.empty()) throw std::invalid_argument("the path is empty");
        Files::Write(path, bytes);
        std::string shown = path;
        // Only the logged copy gets backslashes; the file is written under `path` as given.
        std::ranges::replace(shown, '/', '\\');
        Log::Info("Saved Data to: {}", shown);
    } catch (const std::exception& error) {
        Log::Warning("Failed To Save Data to: {}", path);
        Log::Warning("Error: {}", error.what());
        // `std::invalid_argument` is a `std::logic_error`, so an empty path ends as `Fail`.
        // Anything derived from `std::runtime_error`, such as `std::filesystem::filesystem_error`,
        // ends as `NotFound`.
        const bool isInputOutput = dynamic_cast<const std::runtime_error*>(&error) != nullptr;
        outcome = isInputOutput ? FileStatus::NotFound : FileStatus::Fail;
    }
    // The callback is optional, and runs once for either outcome.
    if (status) status(outcome);
}

void FileExtend::SaveData(const std::string& fileName, const Json& data) {
    try {
        Files::Write(FileNameToPath(fileName + DataSuffix), data.ToCbor());
        Log::Info("[SaveData] Done: {}", fileName);
    } catch (const std::exception& error) {
        Log::Error("[SaveData] Exception: {}", error.what());
    }
}

// Empty for an absent file and for an unreadable one alike; only the log tells them apart, with a
// warning for the first and an error for the second.
std::optional<Json> FileExtend::LoadData(const std::string& fileName) {
    try {
        if (const std::string path = FileNameToPath(fileName + DataSuffix); Files::Exists(path)) {
            Json data = Json::FromCbor(Files::Read(path), path);
            Log::Info("[LoadData] Done: {}", fileName);
            return data;
        }
        Log::Warning("[LoadData] Error {} NOT found", fileName);
    } catch (const std::exception& error) {
        Log::Error("[LoadData]: Exception: {}", error.what());
    }
    return {};
}

void FileExtend::SaveItemJson(const Json& data, const std::string& path) {
    Guarded([&] {
        // The path is used as given, not placed in the persistent data folder as `SaveData` does.
        Files::Write(path, data.DumpIndented());
        Log::Info("File created: {}", path);
    });
}

void FileExtend::LoadResource(const Result<std::string>& result, const std::string& name) {
    DeliverAsset(result, name, TextSuffixes, [](std::string text) { return text; });
}

void FileExtend::LoadResource(const Result<Bytes>& result, const std::string& name) {
    // Copies the text byte for byte, zero bytes included, so binary content keeps its length.
    DeliverAsset(result, name, TextSuffixes, [](const std::string& text) { return Bytes(text.begin(), text.end()); });
}

void FileExtend::LoadResource(const Result<Bitmap>& result, const std::string& name) {
    DeliverAsset(result, name, PictureSuffixes,
                 [&name](const std::string& png) { return Bitmap::DecodePng(png, name); });
}

void FileExtend::LoadResource(const Result<AudioClip>& result, const std::string& name) {
    AudioClip* clip = nullptr;
    Guarded([&] { clip = Audio::FindClip(name); });
    // The pointer comes from `Audio` and not from a local value, so it does not go through
    // `Deliver`.
    result(clip, clip ? FileStatus::Success : FileStatus::NotFound);
}

// The parameters are taken by value because the routine goes on after the caller's arguments may
// be gone.
Routine FileExtend::DOLoadTexture(Result<Bitmap> result, std::string url) {
    HttpRequest request(url);
    float progress = 0;
    float stalled = 0;
    while (!request.Poll()) {
        // Any change in progress starts the count again, so a slow download that still moves is
        // not given up.
        stalled = request.Progress() == progress ? stalled + Time::Delta() : 0;
        progress = request.Progress();
        if (stalled >= StallSeconds) {
            Log::Warning("[FileHelper] DOLoadTexture: {} TimeOut", url);
            request.Abort();
            result(nullptr, FileStatus::TimeOut);
            // Leaves before `Deliver`, so the receiver hears of a timeout only once.
            co_return;
        }
        OnProcessChanged(progress);
        co_await NextFrame();
    }
    Deliver(result, [&] {
        // Raised inside `Deliver`, so a failed request is logged and reported as `Fail`, just like
        // a picture that cannot be decoded.
        if (request.HasFailed()) Fail("{}", request.Error());
        Bitmap picture = Bitmap::DecodePng(request.Body(), url);
        Log::Info("[FileHelper] DOLoadTexture:  {}", url);
        return picture;
    });
}

Routine FileExtend::DOLoadSprite(const std::string& url, std::function<void(Sprite)> result) {
    // Not a coroutine itself: it returns the routine of `DOLoadTexture`. The lambda therefore owns
    // copies of all it needs, since this call is over before the picture arrives.
    return DOLoadTexture(
        [url, result = std::move(result)](Bitmap* picture, FileStatus) {
            Sprite sprite;
            try {
                // The bitmap may be moved from, because `Deliver` does not use it again after the
                // call.
                if (picture) sprite = Sprite::FromBitmap(std::move(*picture), url, Anchor::BottomLeft);
            } catch (const std::exception& error) {
                Log::Error("DoLoadSprite: {}", error.what());
            }
            // Reached after success and failure alike, so the receiver gets an empty sprite
            // instead of no call.
            result(sprite);
        },
        url);
}

// `status` is a reference, so the awaiting routine has to keep its target alive until the end.
// `DODownloadJson` does so by holding it, and the record that `read` fills, in its own frame.
Routine FileExtend::DownloadJson(std::string url, std::function<void(const Json&)> read, FileStatus& status) {
    HttpRequest request(url);
    while (!request.Poll()) co_await NextFrame();
    try {
        // Text that is not JSON and a record that `read` rejects by throwing both end as
        // `Exception`; a failed request ends as `Fail`.
        if (!request.HasFailed()) read(Json::Parse(request.Body(), url));
        status = request.HasFailed() ? FileStatus::Fail : FileStatus::Success;
    } catch (const std::exception& error) {
        Log::Warning("[FileHelper] DODownloadJson: {}", error.what());
        status = FileStatus::Exception;
    }
}

std::string FileExtend::HideUrl(std::string_view url) {
    constexpr int PartsShown = 3;
    // Three parts need two slashes. "a/b" gives an empty text, "a/b/c" stays whole, and
    // "a/b/c/d/e" loses "a/" and then "b/" to become "c/d/e".
    if (std::ranges::count(url, '/') < PartsShown - 1) return "";
    while (std::ranges::count(url, '/') >= PartsShown) url.remove_prefix(url.find('/') + 1);
    return std::string(url);
}

// The reference is to the shared `network`, which the next call overwrites; copy the text to keep
// it.
const std::string& FileExtend::NetworkType() {
    switch (Device::Info().reachability) {
        case Reachability::CarrierData: return network = "Mobile";
        case Reachability::LocalNetwork: return network = "Wifi";
        case Reachability::None: break;
    }
    return network = "Unknow";
}
