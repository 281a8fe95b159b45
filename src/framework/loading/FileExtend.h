/// Files beside the save, assets by name and downloads. Nothing here throws: each outcome is logged or reported.
#pragma once

#include <optional>

#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/Enums.h"

class AudioClip;

class FileExtend : public Component {
public:
    /// Gets nothing unless the status is `Success`. Only an audio clip outlasts the call; move or copy anything else.
    template <class T>
    using Result = std::function<void(T* loaded, FileStatus status)>;
    using Bytes = std::vector<std::uint8_t>;

    static inline Handle<FileExtend> instance;
    /// The progress of a picture's download, from 0 to 1.
    static inline Signal<float> OnProcessChanged;
    /// What `NetworkType` last answered.
    static inline std::string network;

    // ---- Files

    /// Inside the persistent data folder.
    static std::string FileNameToPath(std::string_view fileName);
    static void Delete(const std::string& path);
    static void DeleteData(const std::string& fileName) { Delete(fileName); }
    static void Save(const std::function<void(FileStatus)>& status, const std::string& path, std::string_view bytes);
    /// In binary, as `fileName` + ".gd" in the persistent data folder.
    static void SaveData(const std::string& fileName, const Json& data);
    static std::optional<Json> LoadData(const std::string& fileName);
    static void SaveItemJson(const Json& data, const std::string& path);

    // ---- Loaders

    /// An asset by its path without the extension, as `std::string`, `Bytes`, `AudioClip` or `Bitmap`.
    template <class T>
    static Routine DOLoadRes(Result<T> result, std::string fileName) {
        if constexpr (requires { LoadResource(result, fileName); }) {
            co_await NextFrame();
            LoadResource(result, fileName);
        } else {
            result(nullptr, FileStatus::Fail);
        }
        co_return;
    }

    /// Gives up when the download stands still for five seconds.
    static Routine DOLoadTexture(Result<Bitmap> result, std::string url);
    /// The sprite has its pivot at the bottom left, and is empty after any failure.
    static Routine DOLoadSprite(const std::string& url, std::function<void(Sprite)> result);

    /// `T` is read with `T::FromJson(const Json&)`.
    template <class T>
    static Routine DODownloadJson(Result<T> result, std::string url) {
        std::optional<T> record;
        FileStatus status = FileStatus::Fail;
        Routine download = DownloadJson(
            url, [&record](const Json& json) { record = T::FromJson(json); }, status);
        co_await download;
        result(record ? &*record : nullptr, status);
    }

    /// The last three parts of the address; empty when it has fewer.
    static std::string HideUrl(std::string_view url);
    /// "Mobile", "Wifi" or "Unknow".
    static const std::string& NetworkType();

private:
    void Created() override { instance = this; }

    static void LoadResource(const Result<std::string>& result, const std::string& name);
    static void LoadResource(const Result<Bytes>& result, const std::string& name);
    static void LoadResource(const Result<AudioClip>& result, const std::string& name);
    static void LoadResource(const Result<Bitmap>& result, const std::string& name);
    static Routine DownloadJson(std::string url, std::function<void(const Json&)> read, FileStatus& status);
};
