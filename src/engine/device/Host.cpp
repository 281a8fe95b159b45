#include "engine/device/Host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>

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
            .desktopFolder = home.empty() ? "" : Files::Join(home, "Desktop")};
}

std::string SaveFolder() {
    std::string data = Variable("XDG_DATA_HOME");
    if (!data.starts_with('/')) {
        if (Variable("HOME").empty()) Fail("there is no home folder to save in: name a folder with --save");
        data = Files::Join(Variable("HOME"), ".local/share");
    }
    return Files::Join(data, "clover-acres");
}

}  // namespace Host
