// The saved counters read through SaveUtils: a play time that no game could have saved.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "game/flow/SaveUtils.h"

using namespace engine;
using namespace game;

namespace {

// NaN, infinity and a negative time are replaced by 0 on reading, in the result and in the prefs,
// with one log line.
TEST(SaveUtilsTest, APlayTimeThatIsNoCountOfSecondsIsDamagedAndStartsAgainFromZero) {
    // Each value gets its own engine, so the log starts empty and the count of one line is exact.
    for (float damaged : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f}) {
        SCOPED_TRACE(damaged);
        Engine e;
        e.log().echoErrors = false;
        e.prefs().Set("TotalPlayTime", damaged);
        e.prefs().Set("totalCoins", 12);
        EXPECT_EQ(SaveUtils::GetTotalPlayTime(), 0.0f);
        EXPECT_EQ(e.prefs().Get("TotalPlayTime"), PrefValue(0.0f));
        EXPECT_EQ(e.prefs().Get("totalCoins"), PrefValue(12)) << "other keys are kept";
        ASSERT_EQ(e.log().lines().size(), 1u);
        // Position 0 means the line starts with this text; how the bad value is printed stays
        // open.
        EXPECT_EQ(e.log().lines()[0].text.find("Saved play time \"TotalPlayTime\" holds "), 0u) << e.log().lines()[0].text;
    }
    // A sound value comes back unchanged and logs nothing.
    Engine e;
    e.prefs().Set("TotalPlayTime", 12.5f);
    EXPECT_EQ(SaveUtils::GetTotalPlayTime(), 12.5f);
    EXPECT_TRUE(e.log().lines().empty());
}

}  // namespace
