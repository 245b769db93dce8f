#pragma once
// ScreenChoice: the screen a run is shown on, from the command line's request and the device
// profiles of the content.
#include <stdexcept>

#include "app/CommandLine.h"
#include "content/DevicesLoader.h"
#include "engine/render/ScreenSize.h"

namespace app {

/// A request the profiles cannot meet: an unknown device, a safe area outside the screen.
class ScreenChoiceError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The device's screen (the default 540 x 960 phone at 160 dpi without one), then the asked size
/// (the whole of it safe), dots per inch and safe area in its place. Throws ScreenChoiceError.
engine::ScreenDescription ChooseScreen(const ScreenRequest& request, const content::DeviceProfiles& devices);

}  // namespace app
