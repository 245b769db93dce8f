// Checks across content files: the card spots of battlefield_cards.json must stand where the
// camera of battlefield.json sees them, or no card could be seen or touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/GameContent.h"
#include "content/Json.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Each case copies the shipped content into its own temporary folder, edits one string in one file
// and loads the whole. Two cases edit the camera, yet the error must still name the first card
// spot, because that is the entry left out of view.
TEST(CrossFileChecksTest, CardSpotsBehindOrOutsideTheCamerasViewAreRefused) {
    struct Case {
        const char* what;
        const char* file;  // the one edited
        const char* from;
        const char* to;
        const char* mentions;
    };
    // The camera stands at z -20, so a spot moved to z -25 is behind it. With an orthographicSize
    // of 10 the view reaches 10 * 9/16 = 5.625 to either side, which leaves out the first spot at
    // x -12.75.
    const Case cases[] = {
        {"spot behind the camera", "battlefield_cards.json", "[-12.75, -26.8, -1]", "[-12.75, -26.8, -25]",
         "this one, at z -25, is behind it"},
        {"camera looking above the spots", "battlefield.json", "[0, -2, -20]", "[0, 30, -20]", "lies in the view"},
        {"view too narrow for the outer spots", "battlefield.json", R"("orthographicSize": 40)",
         R"("orthographicSize": 10)", "x -5.625 to 5.625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder("cross-file");
        fs::copy(DICESIEGE_CONTENT_DIR, folder.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string text = ReadBytes(folder.path / c.file);
        // The search text must match the shipped file exactly. If the content changes, the test
        // stops here, since replace at npos would throw out_of_range instead of testing anything.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        WriteBytes(folder.path / c.file, text.replace(at, std::string(c.from).size(), c.to));
        try {
            content::LoadGameContent(folder.path);
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            EXPECT_EQ(fs::path(e.file()).filename(), "battlefield_cards.json") << e.what();
            EXPECT_EQ(e.path(), "/spots/0/position") << e.what();
            EXPECT_NE(e.expected().find("camera of battlefield.json"), std::string::npos) << e.what();
            EXPECT_NE(e.expected().find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
