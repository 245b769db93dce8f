// The level catalogue and the checked JSON reader under it.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/Json.h"
#include "content/LevelCatalogLoader.h"

using namespace content;

namespace {

// Loads the complete content folder, so a fault in another content file fails this test too. The
// count is fixed here and must be changed together with levels.json.
TEST(LevelCatalogTest, TheShippedCatalogueHasTenLevels) {
    GameContent c = LoadGameContent(DICESIEGE_CONTENT_DIR);
    EXPECT_EQ(c.levels->listLevels.size(), 10u);
}

struct Bad {
    const char* json;
    const char* path;
    const char* expected;
};

class LevelCatalogRefuses : public ::testing::TestWithParam<Bad> {};

// Parsing happens inside the try, so syntax errors and wrong content are held to the same error
// type and the same three checks.
TEST_P(LevelCatalogRefuses, NamingFilePathAndExpectation) {
    try {
        LoadLevelCatalog(Node::Parse(GetParam().json, "levels.json"));
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "levels.json");
        EXPECT_EQ(e.path(), GetParam().path);
        EXPECT_NE(e.expected().find(GetParam().expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelCatalogRefuses,
    ::testing::Values(Bad{R"({})", "", "a member \"levels\""},
                      Bad{R"({"levels": []})", "/levels", "at least 1 element"},
                      Bad{R"({"levels": {}})", "/levels", "an array"},
                      Bad{R"({"levels": [{"grid": []}]})", "/levels/0", "a member \"levelGrid\""},
                      Bad{R"({"levels": [{"levelGrid": [[0, 1], [0]]}]})", "/levels/0/levelGrid/1", "a row of 2 cells"},
                      Bad{R"({"levels": [{"levelGrid": [[0, "x"]]}]})", "/levels/0/levelGrid/0/1", "an integer from 0 to 9"},
                      Bad{R"({"levels": [{"levelGrid": [[0, 12]]}]})", "/levels/0/levelGrid/0/1", "from 0 to 9"},
                      Bad{"{\"levels\": [\n  {\"levelGrid\": [[0,]]}]}", "", "syntax error at line 2"}));

// A folder that cannot be read raises the same type as bad content, so a caller can handle both
// with one catch.
TEST(LevelCatalogTest, MissingFileIsAContentErrorToo) {
    EXPECT_THROW(LoadGameContent("/nonexistent/content"), ContentError);
}

}  // namespace
