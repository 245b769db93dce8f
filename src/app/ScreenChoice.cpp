/*
 * Builds the screen in layers: the default, then the named device's profile, then the size, dots
 * per inch and safe area from the request, each replacing what came before. An unknown device or a
 * safe area that does not fit throws, so no partly built screen is returned.
 */
#include "app/ScreenChoice.h"

#include <fmt/format.h>

namespace app {

engine::ScreenDescription ChooseScreen(const ScreenRequest& request, const content::DeviceProfiles& devices) {
    engine::ScreenDescription screen = engine::ScreenDescription::Whole({});
    if (request.device) {
        const content::DeviceProfile* device = devices.Find(*request.device);
        if (!device)
            throw ScreenChoiceError(fmt::format("--device \"{}\" is no device of devices.json (there are: {})",
                                                *request.device, devices.Names()));
        screen = device->screen;
    }
    // Must come before the safe area, since it rebuilds the whole description; only the dots per
    // inch are carried over.
    if (request.size) screen = engine::ScreenDescription::Whole({(*request.size)[0], (*request.size)[1]}, screen.dpi);
    // Given values replace the device's own: the screen is then no longer that device's.
    if (request.size || request.dpi || request.safeArea) screen.device.clear();
    if (request.dpi) screen.dpi = float(*request.dpi);
    if (request.safeArea) {
        const auto& a = *request.safeArea;
        const engine::Rect area{float(a[0]), float(a[1]), float(a[2]), float(a[3])};
        // Tested against the size already replaced above, not the device's own.
        if (!content::SafeAreaFits(area, screen.size))
            throw ScreenChoiceError(fmt::format("--safe-area {},{},{},{} does not lie inside the {} x {} screen", a[0],
                                                a[1], a[2], a[3], screen.size.width, screen.size.height));
        screen.safeArea = area;
    }
    return screen;
}

}  // namespace app
