// The dice file: the shipped one loads; a bad one is refused with the file, the JSON path and the
// reason. The die-kind catalogue finds a kind by its face count.
#include <gtest/gtest.h>

#include <string>

#include "content/DiceLoader.h"

namespace {

using content::AnimatorControllerLoader;
using content::ContentError;
using content::Node;

// The static is filled on the first call and lives until the program ends, so the tests share one
// parsed set and the returned reference stays valid.
const AnimatorControllerLoader::Controllers& Animators() {
    static const auto animators = AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json");
    return animators;
}

// The six valid kinds sit at indexes 0 to 5, with D6 at 1. Text in extra is pasted before the
// closing bracket, so it must begin with a comma, and its entry becomes /dice/6 in error paths.
std::string Kinds(const std::string& extra = "") {
    return R"([{"name": "D4", "faceCount": 4, "dieSprite": "die4"},
               {"name": "D6", "faceCount": 6, "dieSprite": "die6"},
               {"name": "D8", "faceCount": 8, "dieSprite": "die8"},
               {"name": "D10", "faceCount": 10, "dieSprite": "die10"},
               {"name": "D12", "faceCount": 12, "dieSprite": "die12"},
               {"name": "D20", "faceCount": 20, "dieSprite": "die20"})" +
           extra + "]";
}

// Builds one world die model for each of the six face counts. The string starts as a lone bracket,
// so a size above 1 means an entry is already there and a comma is needed.
std::string Models() {
    std::string models = "[";
    for (int faces : {4, 6, 8, 10, 12, 20})
        models += (models.size() > 1 ? "," : "") + std::string(R"({"faceCount": )") + std::to_string(faces) +
                  R"(, "material": {"name": "d", "color": [1, 1, 1, 1]}})";
    return models + "]";
}

/// A valid file, with one member replaced by `key` = `value` when given.
std::string DiceFile(const std::string& key = "", const std::string& value = "") {
    // Writes one member, taking the given value when the name matches key and the valid fallback
    // otherwise. The value is pasted as raw JSON, so text must bring its own quotes.
    auto member = [&](const std::string& name, const std::string& fallback) {
        return "\"" + name + "\": " + (key == name ? value : fallback);
    };
    const std::string worldDie = R"({"animator": "worldDie", "grayedLevel": 0.4, "blendColorDuration": 0.2, "models": )" +
                                 Models() + "}";
    // The key extra matches none of the three members, so they keep their valid values and a
    // misspelt fourth is appended; value is ignored in that case.
    return "{" + member("diceCooldown", "5") + ", " + member("dice", Kinds()) + ", " + member("worldDie", worldDie) +
           (key == "extra" ? ", \"diceCooldwn\": 5" : "") + "}";
}

// The name given to Parse is what a ContentError later reports as its file; nothing is read from
// disk under it.
content::DiceContent Load(const std::string& text) { return content::LoadDice(Node::Parse(text, "dice.json"), Animators()); }

// Goes through the overload that takes the content folder, so it needs no Animators() of its own,
// and checks that each of the six face counts has both a kind and a world die model.
TEST(DiceContent, TheShippedFileHoldsEveryKindAndTheBaseCooldown) {
    content::DiceContent dice = content::LoadDice(std::filesystem::path(DICESIEGE_CONTENT_DIR));
    EXPECT_GT(dice.diceCooldown, 0.0f);
    for (int faces : {4, 6, 8, 10, 12, 20}) {
        const game::DieData* kind = dice.catalog->GetDieByFaceCount(faces);
        ASSERT_NE(kind, nullptr) << faces;
        EXPECT_EQ(kind->faceCount, faces);
        EXPECT_FALSE(kind->dieSprite.empty());
        EXPECT_TRUE(dice.worldDie.models.contains(faces));
    }
    // A face count without a kind is answered with null, so callers must check before reading.
    EXPECT_EQ(dice.catalog->GetDieByFaceCount(7), nullptr);
    EXPECT_EQ(dice.worldDie.animator->name(), "worldDie");
}

// The list is filled by hand because the loader refuses two kinds with the same face count, as the
// TwiceSixFaces case shows. Looking up 6 gives the earlier entry, and 4 gives null.
TEST(DiceContent, GetDieByFaceCountAnswersTheFirstMatchingKind) {
    game::DiceDataList list;
    list.diceData = {{"first", 6, 0, "a"}, {"second", 6, 0, "b"}};
    ASSERT_NE(list.GetDieByFaceCount(6), nullptr);
    EXPECT_EQ(list.GetDieByFaceCount(6)->name, "first");
    EXPECT_EQ(list.GetDieByFaceCount(4), nullptr);
}

struct BadCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and use letters and
    // digits without spaces.
    const char* name;
    std::string key, value;
    std::string path;      // where the error points
    std::string expected;  // a piece of the reason
};

class BadDiceFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDiceFile, IsRefusedWithThePathAndTheReason) {
    const BadCase& c = GetParam();
    // Proves that the unedited file loads, so a refusal below comes from the one replaced member
    // and not from a mistake in the helpers.
    ASSERT_NO_THROW(Load(DiceFile()));
    try {
        Load(DiceFile(c.key, c.value));
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "dice.json");
        EXPECT_EQ(error.path(), c.path);
        EXPECT_NE(error.expected().find(c.expected), std::string::npos) << error.expected();
    }
}

// Some rows hold more than one fault and so pin the order of the checks. EmptySprite lists a
// single kind, yet its sprite is blamed before the missing face counts. The animator and
// grayedLevel rows have no models, yet those members are blamed first. MissingTwenty stops at D4,
// so the first gap reported is 6. TwiceSixFaces blames the second D6 at index 6 and names the
// first one, at index 1, in the reason.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDiceFile,
    ::testing::Values(
        BadCase{"ZeroCooldown", "diceCooldown", "0", "/diceCooldown", "above 0"},
        BadCase{"TextCooldown", "diceCooldown", "\"5\"", "/diceCooldown", "number"},
        BadCase{"NoKinds", "dice", "[]", "/dice", "at least 1"},
        BadCase{"StrayFaceCount", "dice", Kinds(R"(, {"name": "D7", "faceCount": 7, "dieSprite": "x"})"),
                "/dice/6/faceCount", "4, 6, 8, 10, 12 or 20"},
        BadCase{"TwiceSixFaces", "dice", Kinds(R"(, {"name": "D6b", "faceCount": 6, "dieSprite": "x"})"),
                "/dice/6/faceCount", "/dice/1/faceCount"},
        BadCase{"MissingTwenty", "dice", R"([{"name": "D4", "faceCount": 4, "dieSprite": "a"}])", "/dice", "none has 6"},
        BadCase{"EmptySprite", "dice", R"([{"name": "D4", "faceCount": 4, "dieSprite": ""}])", "/dice/0/dieSprite",
                "string"},
        BadCase{"MisspeltKindMember", "dice", R"([{"name": "D4", "faces": 4, "dieSprite": "a"}])", "/dice/0/faces",
                "\"faces\" is not one"},
        BadCase{"UnknownAnimator", "worldDie", R"({"animator": "nope", "grayedLevel": 0.4, "blendColorDuration": 0.2,
                                                   "models": []})",
                "/worldDie/animator", "\"nope\" is not one"},
        BadCase{"AnimatorWithoutDieParameters", "worldDie",
                R"({"animator": "card", "grayedLevel": 0.4, "blendColorDuration": 0.2, "models": []})",
                "/worldDie/animator", "\"reset\""},
        BadCase{"GreyAboveOne", "worldDie",
                R"({"animator": "worldDie", "grayedLevel": 2, "blendColorDuration": 0.2, "models": []})",
                "/worldDie/grayedLevel", "from 0 to 1"},
        BadCase{"ModelMissing", "worldDie",
                R"({"animator": "worldDie", "grayedLevel": 0.4, "blendColorDuration": 0.2,
                    "models": [{"faceCount": 4, "material": {"name": "d", "color": [1, 1, 1, 1]}}]})",
                "/worldDie/models", "none has 6"},
        BadCase{"UnknownTopMember", "extra", "", "/diceCooldwn", "\"diceCooldwn\" is not one"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
