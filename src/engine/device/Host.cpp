#include "engine/device/Host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

namespace Host {
namespace {

/// No portable call tells the graphics memory, so it is taken to be what an integrated chip may borrow.
constexpr int SystemMemoryPerGraphicsMemory = 4;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The folder that `variable` names when that is an absolute path, else `fallback` in the home folder; empty when the
/// user has no home.
std::string UserFolder(const char* variable, std::string_view fallback) {
    std::string named = Variable(variable);
    if (named.starts_with('/')) return named;
    const std::string home = Variable("HOME");
    return home.empty() ? "" : Files::Join(home, fallback);
}

std::string Language() {
    std::string language = "en";
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language) {
        language = locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
    }
    SDL_free(locales);
    return language;
}

Reachability Network() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    bool isConnected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        isConnected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isConnected ? Reachability::LocalNetwork : Reachability::None;
}

/// The desktop as the user's folder settings name it, which may be in their own language; else ~/Desktop.
std::string Desktop(const std::string& home) {
    std::ifstream settings(Files::Join(UserFolder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs"));
    constexpr std::string_view Key = "XDG_DESKTOP_DIR=\"";
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(Key) || !line.ends_with('"')) continue;
        std::string folder = line.substr(Key.size(), line.size() - Key.size() - 1);
        if (folder.starts_with("$HOME/")) folder = Files::Join(home, folder.substr(6));
        if (folder.starts_with('/')) return folder;
    }
    return Files::Join(home, "Desktop");
}

}  // namespace

DeviceInfo Describe() {
    utsname system{};
    uname(&system);
    const std::string home = Variable("HOME");
    return {.language = Language(),
            .model = fmt::format("{} {}", system.sysname, system.machine),
            .systemMemoryMb = SDL_GetSystemRAM(),
            .graphicsMemoryMb = SDL_GetSystemRAM() / SystemMemoryPerGraphicsMemory,
            .reachability = Network(),
            .desktopFolder = home.empty() ? "" : Desktop(home)};
}

std::string SaveFolder() {
    const std::string data = UserFolder("XDG_DATA_HOME", ".local/share");
    if (data.empty()) Fail("there is no home folder to save in: name a folder with --save");
    return Files::Join(data, "clover-acres");
}

}  // namespace Host
