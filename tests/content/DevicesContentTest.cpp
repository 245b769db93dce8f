// The device profiles: the shipped table holds the shapes the game is tried on, and a bad profile
// is refused where it is written.
#include <gtest/gtest.h>

#include <string>

#include "content/DevicesLoader.h"

namespace {

// Loads the real devices.json and looks profiles up by name. A missing name is reported without
// ending the loop, so one run lists all the absent ones.
TEST(DevicesContentTest, TheShippedProfilesHoldEveryShapeTheGameIsTriedOn) {
    const content::DeviceProfiles devices =
        content::LoadDevices(content::Node::LoadFile(std::filesystem::path(DICESIEGE_CONTENT_DIR) / "devices.json"));
    for (const char* name : {"phone", "notched", "tall", "tablet", "landscape", "iPhoneX", "iPhoneXsMax",
                             "Pixel3XL_LSL", "Pixel3XL_LSR"})
        EXPECT_NE(devices.Find(name), nullptr) << name;
    const content::DeviceProfile* notched = devices.Find("notched");
    // Stops the test before the pointer is read, as Find answers null for an unknown name.
    ASSERT_NE(notched, nullptr);
    EXPECT_EQ(notched->screen.safeArea, (engine::Rect{0, 102, 1125, 2202}));
    EXPECT_EQ(notched->screen.device, "notched");
    // A profile without a safeArea gets the full screen, starting at 0, 0.
    EXPECT_EQ(devices.Find("tablet")->screen.safeArea, (engine::Rect{0, 0, 1536, 2048})) << "whole unless given";
}

TEST(DevicesContentTest, ABadProfileIsRefusedWhereItIsWritten) {
    struct Case {
        const char* device;
        const char* path;
    };
    // The safe area must fit the screen (101 wide on a screen of 100 is refused) and must not be
    // empty. A wrong value is blamed on its own index, as in screen/0, but a wrong count of values
    // on the array. For a repeated name the second entry is blamed, not the first.
    for (const Case& c : {
             Case{R"({"name": "a", "screen": [100, 100], "dpi": 100, "safeArea": [0, 0, 101, 100]})", "/devices/0/safeArea"},
             Case{R"({"name": "a", "screen": [100, 100], "dpi": 100, "safeArea": [0, 0, 0, 100]})", "/devices/0/safeArea"},
             Case{R"({"name": "a b", "screen": [100, 100], "dpi": 100})", "/devices/0/name"},
             Case{R"({"name": "a", "screen": [0, 100], "dpi": 100})", "/devices/0/screen/0"},
             Case{R"({"name": "a", "screen": [100, 100], "dpi": 0})", "/devices/0/dpi"},
             Case{R"({"name": "a", "screen": [100, 100, 3], "dpi": 100})", "/devices/0/screen"},
             Case{R"({"name": "a", "screen": [100, 100], "dpi": 100, "notch": 1})", "/devices/0/notch"},
             Case{R"({"name": "phone", "screen": [1, 1], "dpi": 1}, {"name": "phone", "screen": [2, 2], "dpi": 1})",
                  "/devices/1/name"}}) {
        try {
            // The case text goes inside the array brackets, so a single profile is entry 0. The
            // last case holds two profiles with their own comma, which makes the repeated one
            // entry 1.
            content::LoadDevices(content::Node::Parse(std::string(R"({"devices": [)") + c.device + "]}", "devices.json"));
            ADD_FAILURE() << c.device << " was taken";
        } catch (const content::ContentError& e) {
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

}  // namespace
