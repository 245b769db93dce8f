// The waves file and the battlefield file: what they accept, what they refuse, and the shipped ones.
#include <gtest/gtest.h>

#include <string>

#include "content/BattlefieldLoader.h"
#include "content/GameContent.h"
#include "content/WavesLoader.h"

using namespace content;

namespace {

// Feeds JSON texts to LoadWaves and LoadBattlefield and checks both the values read and, for
// refused data, the path and wording of the ContentError. The refusal tests are tables run by a
// loop: nearly every row is an accepted text with one fragment swapped by Replace, so a refusal
// can be put down to that one edit. The unit templates built here are the names a wave step is
// checked against. The last test leaves the made-up texts and loads the game's own content
// directory, asking more of it than the loader does.
UnitsContent Templates() {
    UnitsContent units;
    // The base is here so that a row can name a template that exists and is still refused, which
    // is a different case from an unknown name.
    units.kinds = {{"EnemySoldier", UnitTemplateKind::Attacker}, {"EnemyBase", UnitTemplateKind::Base}};
    return units;
}

// One level of two waves; each case below breaks one thing of it.
const std::string kGood = R"({"levels": [{"currencyBoost": [1, 1.5], "enemyWaves": [
    {"waveCompleteWaitTime": 10, "wave": [{"type": "EnemySoldier", "unitCount": 3, "delay": 2},
                                          {"type": "EnemySoldier", "unitCount": 0, "delay": 0.5}]},
    {"waveCompleteWaitTime": 0, "wave": [{"type": "EnemySoldier", "unitCount": 1, "delay": 1}]}]}]})";

// Changes only the first match, so a fragment must be long enough to be unique: "unitCount": 1
// with its type picks out the second wave's step. A fragment that is not found fails the test and
// returns the text unchanged, so a row that has gone stale after an edit of the good text cannot
// pass unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(WavesLoaderTest, ReadsEveryLevelsWavesStepsAndBoosts) {
    // The last argument is the number of levels the file has to cover.
    WavesContent waves = LoadWaves(Node::Parse(kGood, "waves.json"), Templates(), 1);
    ASSERT_EQ(waves.levelsWaves.size(), 1u);
    const LevelWaveDef& level = waves.levelsWaves[0];
    ASSERT_EQ(level.enemyWaves.size(), 2u);
    // Exact comparison works here because 1 and 1.5 have exact float values.
    EXPECT_EQ(level.currencyBoost, (std::vector<float>{1.0f, 1.5f}));
    EXPECT_FLOAT_EQ(level.enemyWaves[0].waveCompleteWaitTime, 10.0f);
    // The second step sends 0 units, so a size of 2 also shows that such a step is accepted and
    // kept, not dropped.
    ASSERT_EQ(level.enemyWaves[0].wave.size(), 2u);
    EXPECT_EQ(level.enemyWaves[0].wave[0].type, "EnemySoldier");
    EXPECT_EQ(level.enemyWaves[0].wave[0].unitCount, 3);
    EXPECT_FLOAT_EQ(level.enemyWaves[0].wave[1].delay, 0.5f);
}

TEST(WavesLoaderTest, RefusesBadDataNamingThePathAndTheReason) {
    struct Case {
        const char* what;
        std::string text;
        // Handed to LoadWaves as the catalogue's level count; one row sets it to 10 against a text
        // with a single level.
        size_t levels;
        std::string path;
        std::string mentions;
    };
    // Indices in the paths count from 0: /levels/0/enemyWaves/1/wave/0/type is the first level,
    // second wave, first step. A fault of a whole list is reported at the list (three boosts for
    // two waves), a fault of one element at that element (/currencyBoost/1).
    const Case cases[] = {
        {"negative count", Replace(kGood, R"("unitCount": 3)", R"("unitCount": -3)"), 1,
         "/levels/0/enemyWaves/0/wave/0/unitCount", "an integer from 0 to 200"},
        {"wave without steps", Replace(kGood, R"("wave": [{"type": "EnemySoldier", "unitCount": 1, "delay": 1}])",
                                       R"("wave": [])"),
         1, "/levels/0/enemyWaves/1/wave", "at least 1 element"},
        {"unknown template", Replace(kGood, R"("type": "EnemySoldier", "unitCount": 1)", R"("type": "Dragon", "unitCount": 1)"),
         1, "/levels/0/enemyWaves/1/wave/0/type", "fighting unit of the unit templates (EnemySoldier); \"Dragon\" is not one"},
        {"template that is no fighting unit", Replace(kGood, R"("type": "EnemySoldier", "unitCount": 1)",
                                                     R"("type": "EnemyBase", "unitCount": 1)"),
         1, "/levels/0/enemyWaves/1/wave/0/type", "\"EnemyBase\" is not one"},
        {"negative delay", Replace(kGood, R"("delay": 2)", R"("delay": -2)"), 1,
         "/levels/0/enemyWaves/0/wave/0/delay", "from 0 to 600"},
        {"negative wait", Replace(kGood, R"("waveCompleteWaitTime": 10)", R"("waveCompleteWaitTime": -1)"), 1,
         "/levels/0/enemyWaves/0/waveCompleteWaitTime", "from 0 to 600"},
        {"more boosts than waves", Replace(kGood, "[1, 1.5]", "[1, 1.5, 2]"), 1, "/levels/0/currencyBoost",
         "at most one coin boost per wave (2 waves), not 3"},
        {"negative boost", Replace(kGood, "[1, 1.5]", "[1, -1.5]"), 1, "/levels/0/currencyBoost/1", "from 0 to 100"},
        {"level without waves", R"({"levels": [{"enemyWaves": []}]})", 1, "/levels/0/enemyWaves", "at least 1"},
        {"fewer levels than the catalogue", kGood, 10, "/levels",
         "the waves of each of the 10 levels of the level catalogue, not 1"},
        {"misspelt member", Replace(kGood, R"("delay": 1})", R"("dealy": 1})"), 1,
         "/levels/0/enemyWaves/1/wave/0/dealy", "\"dealy\" is not one"},
        {"mistyped count", Replace(kGood, R"("unitCount": 3)", R"("unitCount": "3")"), 1,
         "/levels/0/enemyWaves/0/wave/0/unitCount", "an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LoadWaves(Node::Parse(c.text, "waves.json"), Templates(), c.levels);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "waves.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
            // Only a part of the message is compared, so the wording around it can change freely.
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(BattlefieldLoaderTest, ReadsTheLayoutAndRefusesWhatTheFieldCannotUse) {
    const std::string good = R"({"walkable": {"x": -15, "y": -24, "width": 30, "height": 58},
        "navigation": {"cellSize": 2.5}})";
    BattlefieldLayout layout = LoadBattlefield(Node::Parse(good, "battlefield.json"));
    EXPECT_FLOAT_EQ(layout.navigation.walkable.width, 30.0f);
    EXPECT_FLOAT_EQ(layout.navigation.cellSize, 2.5f);
    // The text leaves this member out. Comparing with a fresh NavFieldSettings keeps the test
    // valid when the default changes.
    EXPECT_EQ(layout.navigation.separationPasses, engine::NavFieldSettings{}.separationPasses) << "a default";

    struct Case {
        std::string from, to, path, mentions;
    };
    // The area starts at (x, y) and extends by width and height. With y at -18 it spans -18 to 40
    // and misses the base at -19; with a width of 15 it spans -15 to 0 and misses the one at 0.25.
    const Case cases[] = {
        {R"("width": 30)", R"("width": 0)", "/walkable/width", "at least 10"},
        // Too small for the crowd to move at all.
        {R"("width": 30, "height": 58)", R"("width": 0.001, "height": 0.001)", "/walkable/width", "room for the widest unit"},
        {R"("height": 58)", R"("height": 9.5)", "/walkable/height", "at least 10"},
        // Large enough, but the bases stand off it.
        {R"("y": -24)", R"("y": -18)", "/walkable", "the player's base stands at (0, -19)"},
        {R"("x": -15, "y": -24, "width": 30, "height": 58)", R"("x": -15, "y": -24, "width": 15, "height": 58)",
         "/walkable", "the enemy's base stands at (0.25, 27)"},
        {R"("cellSize": 2.5)", R"("cellSize": 0.001)", "", "too small"},
        // The coin's colour and counter are the palette's and the screens' now.
        {R"({"cellSize": 2.5})", R"({"cellSize": 2.5}, "coin": {"color": [1, 1, 1]})", "/coin", "is not one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        try {
            // Each row edits its own copy of the good text, so changes do not add up from row to
            // row.
            LoadBattlefield(Node::Parse(Replace(good, c.from, c.to), "battlefield.json"));
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.path(), c.path) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// How hard each level is shows in a battle, not in a count: the balance simulator measures it.
TEST(ShippedWavesTest, EveryLevelLoadsAndEveryWaveSendsEnemies) {
    GameContent content = LoadGameContent(DICESIEGE_CONTENT_DIR);
    // Fatal on a mismatch, since the loop below walks only the waves and would not notice a
    // catalogue level that has none.
    ASSERT_EQ(content.waves->levelsWaves.size(), content.levels->listLevels.size());
    for (size_t i = 0; i < content.waves->levelsWaves.size(); ++i) {
        const auto& waves = content.waves->levelsWaves[i].enemyWaves;
        EXPECT_FALSE(waves.empty()) << "level " << i + 1;
        for (size_t w = 0; w < waves.size(); ++w) {
            // Steps of 0 units are legal, so a wave can load and still send nobody: counts of 3
            // and 0 sum to 3 and pass, 0 and 0 fail here.
            int enemies = 0;
            for (const auto& step : waves[w].wave) enemies += step.unitCount;
            // Numbers in the message count from 1, unlike the loader's paths: level 1, wave 2 is
            // /levels/0/enemyWaves/1.
            EXPECT_GT(enemies, 0) << "level " << i + 1 << ", wave " << w + 1;
        }
    }
}

}  // namespace
