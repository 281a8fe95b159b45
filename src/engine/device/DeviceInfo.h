/// What the game may ask about the machine. The defaults describe the simulated one that tests run on.
#pragma once

#include <string>
#include <string_view>

enum class Platform { LinuxDesktop, Android, IPhone, MacEditor, WindowsEditor };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
enum class Reachability { None, CarrierData, LocalNetwork };

/// The enumerator as it is written above.
std::string_view NameOf(DeviceOrientation orientation);

struct DeviceInfo {
    Platform platform = Platform::LinuxDesktop;
    /// A language code or a locale name: "vi", "pt_BR.UTF-8".
    std::string language = "en";
    std::string model = "Simulated device";
    int systemMemoryMb = 4096;
    int graphicsMemoryMb = 1024;
    std::string graphicsName = "software";
    std::string graphicsVendor = "unknown";
    std::string graphicsVersion = "unknown";
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    Reachability reachability = Reachability::None;
    /// When empty, the persistent data folder stands in.
    std::string desktopFolder;
};
