/*
 * Loads the dice catalogue, the shared cooldown and the look of the world die, and checks that
 * they cover the same set of face counts. Both lists go through their own FaceCountSet, which
 * takes entries one at a time and is asked for completeness only after the last. The world die's
 * controller is also checked for the parameters its bar die sets, so a mismatch shows at load
 * time.
 */
#include "content/DiceLoader.h"

#include "content/Values.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace content {

namespace {

// The face counts a die can have: each needs a kind (the shop shows its picture) and a model.
constexpr std::array kFaceCounts{4, 6, 8, 10, 12, 20};
// Written by hand for the messages, so it must change together with kFaceCounts.
constexpr const char* kFaceCountText = "4, 6, 8, 10, 12 or 20";
// What a bar die sets on its world die's animation controller.
constexpr std::array kWorldDieParameters{"reset", "Roll", "Drop", "ready"};
constexpr float kMaxSeconds = 600.0f;

/// Tracks which of the six face counts a list has given, refusing strays and repeats.
class FaceCountSet {
public:
    // The noun given here, such as "die kind", is worked into the error messages, so one class
    // serves both lists.
    explicit FaceCountSet(std::string what) : _what(std::move(what)) {}

    // Records the count as well as returning it, so call it once per entry.
    int Read(const Node& node) {
        const int faceCount = node.Int();
        if (std::find(kFaceCounts.begin(), kFaceCounts.end(), faceCount) == kFaceCounts.end())
            node.Fail(fmt::format("a face count of {}", kFaceCountText));
        for (const auto& [seen, where] : _seen)
            if (seen == faceCount) node.Fail(fmt::format("a face count no other {} has ({} is at {})", _what, faceCount, where));
        // The path is kept so that a later repeat can be reported together with the place of the
        // first.
        _seen.emplace_back(faceCount, node.path());
        return faceCount;
    }

    /// Fails at `list` unless every face count was given.
    void RequireAll(const Node& list) const {
        // Read admits only listed counts and no repeats, so a list that also passes this test has
        // exactly one entry per face count, in whatever order.
        for (int faceCount : kFaceCounts) {
            bool given = std::any_of(_seen.begin(), _seen.end(), [&](const auto& seen) { return seen.first == faceCount; });
            if (!given) list.Fail(fmt::format("a {} for each face count of {} (none has {})", _what, kFaceCountText, faceCount));
        }
    }

private:
    std::string _what;
    std::vector<std::pair<int, std::string>> _seen;
};

game::DiceDataList ReadKinds(const Node& list) {
    game::DiceDataList catalog;
    FaceCountSet faceCounts("die kind");
    for (const Node& node : list.Items(1)) {
        node.OnlyMembers({"name", "faceCount", "cooldown", "dieSprite"}, "a die kind");
        game::DieData die;
        die.name = node["name"].String(false);
        die.faceCount = faceCounts.Read(node["faceCount"]);
        // A kind may omit its cooldown or set it to 0, unlike the file's shared diceCooldown,
        // which must be above 0.
        die.cooldown = node.FloatOr("cooldown", 0.0f, 0.0f, kMaxSeconds);
        die.dieSprite = node["dieSprite"].String(false);
        catalog.diceData.push_back(std::move(die));
    }
    faceCounts.RequireAll(list);
    return catalog;
}

// The world die's controller, with the bool parameters that its bar die sets.
std::shared_ptr<const engine::AnimatorController> ReadWorldDieAnimator(const Node& node,
                                                                       const AnimatorControllerLoader::Controllers& animators) {
    auto controller = ReadAnimator(node, animators);
    // Fails on the first parameter that is absent or isn't a bool.
    for (const char* parameter : kWorldDieParameters)
        if (!HasBoolParameter(*controller, parameter))
            node.Fail(fmt::format("a controller with the bool parameter \"{}\" (\"{}\" has none)", parameter,
                                  controller->name()));
    return controller;
}

WorldDieLook ReadWorldDie(const Node& node, const AnimatorControllerLoader::Controllers& animators) {
    node.OnlyMembers({"animator", "grayedLevel", "blendColorDuration", "size", "models", "selectedFx"}, "the world die");
    WorldDieLook look;
    look.animator = ReadWorldDieAnimator(node["animator"], animators);
    look.grayedLevel = node["grayedLevel"].Float(0, 1);
    look.blendColorDuration = node["blendColorDuration"].Float(0, kMaxSeconds);
    look.size = node.FloatOr("size", look.size, 0.01f, 100.0f);

    const Node models = node["models"];
    FaceCountSet faceCounts("model");
    for (const Node& model : models.Items(1)) {
        model.OnlyMembers({"faceCount", "material"}, "a world die model");
        const int faceCount = faceCounts.Read(model["faceCount"]);
        // The model is stored under its face count, not its place in the list. Nothing is
        // overwritten, since a repeated count has already been refused.
        look.models[faceCount] = ReadMaterial(model["material"]);
    }
    faceCounts.RequireAll(models);

    // The effect as a whole is optional, but once present it must give a color; the burst may
    // still fall back to its default.
    if (auto fx = node.Find("selectedFx")) {
        fx->OnlyMembers({"color", "burst"}, "the selection effect");
        look.selectedFxColor = ReadColor((*fx)["color"]);
        look.selectedFxBurst = fx->IntOr("burst", look.selectedFxBurst, 0, 1000);
    }
    return look;
}

}  // namespace

DiceContent LoadDice(const Node& root, const AnimatorControllerLoader::Controllers& animators) {
    root.OnlyMembers({"diceCooldown", "dice", "worldDie"}, "a dice file");
    DiceContent dice;
    const Node cooldown = root["diceCooldown"];
    // The range includes 0, so the separate test after it is what makes the bound strict: 0 is
    // refused and 0.5 passes.
    dice.diceCooldown = cooldown.Float(0, kMaxSeconds);
    // A die without a cooldown would roll again on every frame.
    if (!(dice.diceCooldown > 0.0f)) cooldown.Fail("seconds above 0 (a die recharges before it rolls)");
    // Frozen as const once complete, so holders of the shared pointer read one list that they
    // can't alter through it.
    dice.catalog = std::make_shared<const game::DiceDataList>(ReadKinds(root["dice"]));
    dice.worldDie = ReadWorldDie(root["worldDie"], animators);
    return dice;
}

// Expects both files in the same folder. The parsed controllers are temporaries that last until
// the inner call returns; the look holds its controller by shared pointer.
DiceContent LoadDice(const std::filesystem::path& folder) {
    return LoadDice(Node::LoadFile(folder / "dice.json"), AnimatorControllerLoader::LoadFile(folder / "animators.json"));
}

}  // namespace content
