// Card and spot words broken into lines for the world labels.
#include <gtest/gtest.h>

#include "game/util/WorldLabel.h"

namespace {

// Each row gives Wrap a text and a line limit, and the whole returned string is compared, so every
// space and line break counts.
struct WrapCase {
    const char* text;
    int maxLineChars;
    const char* expected;
};

class WorldLabelWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WorldLabelWrap, BreaksAtSpacesKeepingWholeWords) {
    EXPECT_EQ(game::WorldLabel::Wrap(GetParam().text, GetParam().maxLineChars), GetParam().expected);
}

// "A warrior" is 9 characters and " for" would make 13, past either limit, so 9 and 10 break
// alike.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldLabelWrap,
    ::testing::Values(WrapCase{"A warrior for every pip", 0, "A warrior for every pip"},
                      WrapCase{"A warrior for every pip", 10, "A warrior\nfor every\npip"},
                      WrapCase{"A warrior for every pip", 9, "A warrior\nfor every\npip"},
                      WrapCase{"Cannonballs rain", 5, "Cannonballs\nrain"},
                      WrapCase{"Even\nonly here", 20, "Even\nonly here"},
                      WrapCase{"two  spaces", 20, "two spaces"}, WrapCase{"", 8, ""}));

}  // namespace
