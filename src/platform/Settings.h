#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tarrowind {

/// What the device says about itself. On the desktop the window stands for the screen.
struct DeviceFacts {
    int screenWidth = 1136;
    int screenHeight = 640;
    double dpi = 326;
    /// Such as "en", "de" or "zh-TW".
    std::string language = "en";
    /// Names the operating system.
    std::string manufacturer = "Desktop Linux";
    /// On a phone this names the model too.
    std::string operatingSystem = "Linux";
};

struct ApplicationDescriptor {
    std::string id = "com.quillfen.tarrowind";
    std::string name = "Tarrowind";
    std::string versionNumber = "1.0.0";
    /// Tells the production and development builds apart.
    std::string fileName = "TarrowindDev";
};

enum class TimeMode { Real, Virtual };

/// All that a `Platform` is made from. The defaults suit a test; `parseCommandLine` gives the program's.
struct Settings {
    /// On virtual time nothing leaves the process but loopback traffic: no sound, no opened address.
    TimeMode timeMode = TimeMode::Virtual;
    /// The device's clock when virtual time begins, in milliseconds since 1970: 2024-03-13 12:00 UTC.
    double virtualStartTime = 1'710'331'200'000;
    std::uint64_t seed = 1;
    /// Most tests load every pack and draw little or nothing. The game itself decodes on the workers.
    bool decodeImagesWhenDrawn = true;

    DeviceFacts device;
    ApplicationDescriptor application;

    /// Everything the game stores goes under it. When empty, a temporary folder that goes with the platform.
    std::filesystem::path dataDirectory;
    /// The files that come with the program. When empty, "assets" beside the executable.
    std::filesystem::path installDirectory;

    /// The static file host, without a closing slash.
    std::string fileHost = "http://127.0.0.1:8470";
    /// How long an HTTP transfer may move less than its floor (`HttpRequest::speedFloor`) before it fails, in seconds
    /// of real time: long enough for a phone at the edge of its network to catch up after a stall.
    int slowTransferSeconds = 60;

    /// Addresses, keys and tokens of outside services by name, where they differ from their defaults.
    std::map<std::string, std::string> services;

    /// `service("logUrl", settings.fileHost + "/log")`
    std::string service(const std::string& name, const std::string& defaultValue) const;
};

} // namespace tarrowind
