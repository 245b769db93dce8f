#pragma once
// DevicesLoader: the device profiles a run can be shown on (content/devices.json), so that a phone
// or tablet shape, its notch and its density can be tried without the device.
//
//   {"description": "...",
//    "devices": [{"name": "notched", "description": "...", "screen": [1125, 2436], "dpi": 458,
//                 "safeArea": [0, 102, 1125, 2202]}, ...]}
//
// "screen" is width and height in pixels (1 to 16384); "dpi" the dots per inch (1 to 10000);
// "safeArea" x, y, width and height in pixels from the bottom-left corner, inside the screen
// (default: the whole screen). Names are unique, made of letters, digits, '-' and '_'.
#include <string>
#include <vector>

#include "content/Json.h"
#include "engine/render/ScreenSize.h"

namespace content {

struct DeviceProfile {
    std::string name;
    std::string description;
    engine::ScreenDescription screen;
};

struct DeviceProfiles {
    std::vector<DeviceProfile> devices;
    /// The profile named `name`, or nullptr.
    const DeviceProfile* Find(const std::string& name) const;
    /// The names, comma separated, for a message.
    std::string Names() const;
};

DeviceProfiles LoadDevices(const Node& root);

/// Whether `area` has a size and lies inside a screen of `size` pixels.
bool SafeAreaFits(const engine::Rect& area, engine::PixelSize size);

}  // namespace content
