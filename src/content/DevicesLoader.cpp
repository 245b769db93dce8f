/*
 * Reads the list of device profiles and checks each one before it joins the result. ReadDevice
 * builds a profile from its node, starting with a screen that is usable all over and narrowing it
 * when a safe area is given. LoadDevices then looks the name up among the profiles already
 * accepted, so the lookup must come before the append.
 */
#include "content/DevicesLoader.h"

#include <fmt/format.h>

namespace content {

namespace {

// Also limits the safe area's numbers. Whole numbers of this size, and the sum of two of them, are
// exact in a float, so the edge comparisons in SafeAreaFits involve no rounding.
constexpr int kMaxSide = 16384;

// Spelling out the character ranges keeps the answer independent of the locale, and accented
// letters are refused.
bool IsProfileName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

DeviceProfile ReadDevice(const Node& node) {
    node.OnlyMembers({"name", "description", "screen", "dpi", "safeArea"}, "a device");
    DeviceProfile device;
    device.name = node["name"].String();
    if (!IsProfileName(device.name))
        node["name"].Fail("a name of 1 to 64 letters, digits, '-' or '_' (it is typed after --device)");
    device.description = node.StringOr("description", "");
    // Items(2) sets only the minimum length; the size test after it turns away longer arrays.
    const std::vector<Node> screen = node["screen"].Items(2);
    if (screen.size() != 2) node["screen"].Fail("[width, height] in pixels");
    const engine::PixelSize size{screen[0].Int(1, kMaxSide), screen[1].Int(1, kMaxSide)};
    device.screen = engine::ScreenDescription::Whole(size, float(node["dpi"].Int(1, 10000)));
    device.screen.device = device.name;
    if (auto area = node.Find("safeArea")) {
        const std::vector<Node> values = area->Items(4);
        if (values.size() != 4) area->Fail("[x, y, width, height] in pixels");
        // A width or height of 0 gets through these ranges and is refused by SafeAreaFits.
        const engine::Rect rect{float(values[0].Int(0, kMaxSide)), float(values[1].Int(0, kMaxSide)),
                                float(values[2].Int(0, kMaxSide)), float(values[3].Int(0, kMaxSide))};
        if (!SafeAreaFits(rect, size))
            area->Fail(fmt::format("a safe area with a size, inside the {} x {} screen", size.width, size.height));
        device.screen.safeArea = rect;
    }
    return device;
}

}  // namespace

// The pointer leads into the vector, so appending a profile may invalidate it.
const DeviceProfile* DeviceProfiles::Find(const std::string& name) const {
    for (const DeviceProfile& device : devices)
        if (device.name == name) return &device;
    return nullptr;
}

std::string DeviceProfiles::Names() const {
    std::string names;
    // The separator goes in front of each name but the first: "a" and "b" give "a, b", and no
    // devices give an empty string.
    for (const DeviceProfile& device : devices) names += (names.empty() ? "" : ", ") + device.name;
    return names;
}

// Touching the screen's edge is allowed. On a 1125 x 2436 screen, x 0 with width 1125 ends exactly
// at 1125 and fits.
bool SafeAreaFits(const engine::Rect& area, engine::PixelSize size) {
    return area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
           area.x + area.width <= float(size.width) && area.y + area.height <= float(size.height);
}

DeviceProfiles LoadDevices(const Node& root) {
    root.OnlyMembers({"description", "devices"}, "the device profiles");
    DeviceProfiles profiles;
    for (const Node& node : root["devices"].Items(1)) {
        DeviceProfile device = ReadDevice(node);
        if (profiles.Find(device.name)) node["name"].Fail(fmt::format("a name no other device has (\"{}\" is taken)", device.name));
        profiles.devices.push_back(std::move(device));
    }
    return profiles;
}

}  // namespace content
