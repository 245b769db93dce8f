/*
 * Reads the JSON files of one content folder into a single GameContent, failing with a
 * ContentError on the first thing that does not fit. The order in LoadGameContent matters, because
 * later loaders take what earlier ones produced: the controllers go into units, dice and cards,
 * the units into waves and cards, the card count into prices and the palette into the screens. Two
 * helpers add checks of their own, FindController for controllers fetched by name and
 * CheckSpotsInView for the card spots. The result is built in a local, so a throw part way hands
 * the caller nothing.
 */
#include "content/GameContent.h"

#include <string>

#include <fmt/format.h>

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "content/LevelCatalogLoader.h"
#include "content/Values.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>

namespace content {

namespace {

/// Whether the game can set `name` true: a bool, or a trigger that its transition uses up.
bool HasSwitchParameter(const engine::AnimatorController& controller, std::string_view name) {
    // A negative index means the controller has no such parameter, so it must be ruled out before
    // the cast to size_t below, which would turn it into a huge index.
    const int index = controller.ParameterIndex(name);
    if (index < 0) return false;
    const auto kind = controller.def().parameters[static_cast<size_t>(index)].kind;
    return kind == engine::AnimatorParameterKind::Bool || kind == engine::AnimatorParameterKind::Trigger;
}

/// The controller `name` of `what`, with the bool (or trigger) parameters the game sets on it.
std::shared_ptr<const engine::AnimatorController> FindController(const AnimatorControllerLoader::Controllers& controllers,
                                                                 const std::filesystem::path& file, const std::string& name,
                                                                 const std::string& what,
                                                                 std::initializer_list<const char*> parameters,
                                                                 bool triggersToo = false,
                                                                 std::initializer_list<const char*> states = {}) {
    auto it = controllers.find(name);
    if (it == controllers.end())
        throw ContentError(file.string(), "/controllers", fmt::format("a controller named \"{}\" for {}", name, what));
    // With triggersToo a parameter may be a bool or a trigger, otherwise HasBoolParameter decides.
    // The first one that fails ends the load, and the message is worded to match the rule in
    // force.
    for (const char* parameter : parameters)
        if (triggersToo ? !HasSwitchParameter(*it->second, parameter) : !HasBoolParameter(*it->second, parameter))
            throw ContentError(file.string(), "/controllers",
                               fmt::format("a bool {}parameter \"{}\" in \"{}\"", triggersToo ? "or trigger " : "",
                                           parameter, name));
    // A negative StateIndex means the state is absent. The list is empty by default, so callers
    // that pass no states skip this check.
    for (const char* state : states)
        if (it->second->StateIndex(state) < 0)
            throw ContentError(file.string(), "/controllers", fmt::format("a state \"{}\" in \"{}\"", state, name));
    // The shared pointer is copied out, so the controller outlives the caller's local map it was
    // found in.
    return it->second;
}

// The battle's camera looks along +z with an orthographic view orthographicSize high on each side
// of its centre, as wide as the portrait screen allows. A card spot behind it or outside that view
// cannot be seen or touched, so no card could ever be played.
void CheckSpotsInView(const BattlefieldLayout& battlefield, const CardsLayout& cards, const std::filesystem::path& file) {
    const engine::Vector3 camera = battlefield.cameraPosition;
    const float halfHeight = battlefield.cameraOrthographicSize;
    // Half the width follows from half the height and the aspect ratio. The casts come before the
    // division, which on integer pixel counts would drop the fraction.
    const float halfWidth = halfHeight * static_cast<float>(engine::Camera::kDefaultPixelWidth) /
                            static_cast<float>(engine::Camera::kDefaultPixelHeight);
    for (size_t i = 0; i < cards.spots.size(); ++i) {
        const engine::Vector3 spot = cards.spots[i].position;
        const std::string path = fmt::format("/spots/{}/position", i);
        // A spot level with the camera (equal z) is refused too, not just one behind it.
        if (spot.z <= camera.z)
            throw ContentError(file.string(), path,
                               fmt::format("a spot in front of the camera of battlefield.json (at z {}, looking toward +z); "
                                           "this one, at z {}, is behind it",
                                           camera.z, spot.z));
        // The position is the centre of the spot, and spotSize, shared by all spots, is its full
        // extent: x 2.5 with width 1 spans 2 to 3.
        const float left = spot.x - cards.spotSize.x / 2, right = spot.x + cards.spotSize.x / 2;
        const float bottom = spot.y - cards.spotSize.y / 2, top = spot.y + cards.spotSize.y / 2;
        // An edge exactly on the border passes. With the camera at x 0 and a half width of 3, a
        // spot of width 1 centred at x 2.5 ends at 3 and is accepted, while one centred at 2.75
        // reaches 3.25 and is refused.
        if (left < camera.x - halfWidth || right > camera.x + halfWidth || bottom < camera.y - halfHeight ||
            top > camera.y + halfHeight)
            throw ContentError(file.string(), path,
                               fmt::format("a spot whose area lies in the view of the camera of battlefield.json "
                                           "(x {} to {}, y {} to {} on the portrait screen); this one spans x {} to {}, "
                                           "y {} to {}",
                                           camera.x - halfWidth, camera.x + halfWidth, camera.y - halfHeight,
                                           camera.y + halfHeight, left, right, bottom, top));
    }
}

}  // namespace

GameContent LoadGameContent(const std::filesystem::path& folder) {
    GameContent content;
    content.folder = folder;
    content.levels = std::make_shared<const game::LevelDataList>(LoadLevelCatalog(Node::LoadFile(folder / "levels.json")));
    // Read once: the units, the dice, the cards and the tutorial hand play these controllers.
    const auto animatorsFile = folder / "animators.json";
    const AnimatorControllerLoader::Controllers animators = AnimatorControllerLoader::LoadFile(animatorsFile);
    content.units = std::make_shared<const UnitsContent>(LoadUnits(Node::LoadFile(folder / "units.json"), animators));
    // Units and levels must be loaded by now: the waves are read against the units and the number
    // of levels.
    content.waves = std::make_shared<const WavesContent>(
        LoadWaves(Node::LoadFile(folder / "waves.json"), *content.units, content.levels->listLevels.size()));
    content.battlefield = std::make_shared<const BattlefieldLayout>(LoadBattlefield(Node::LoadFile(folder / "battlefield.json")));
    content.dice = std::make_shared<const DiceContent>(LoadDice(Node::LoadFile(folder / "dice.json"), animators));
    content.cards =
        std::make_shared<const CardsContent>(LoadCards(Node::LoadFile(folder / "cards.json"), *content.units, animators));
    content.cardLayout =
        std::make_shared<const CardsLayout>(LoadCardsLayout(Node::LoadFile(folder / "battlefield_cards.json")));
    // Needs both layouts, which come from different files; a failure is reported against
    // battlefield_cards.json, the file that holds the spots.
    CheckSpotsInView(*content.battlefield, *content.cardLayout, folder / "battlefield_cards.json");
    // The tutorial hand's drop is started by clearing "DropDone".
    content.tutorialHand = FindController(animators, animatorsFile, "tutorialHand", "the tutorial hand", {"DropDone"});
    content.menuTab = FindController(animators, animatorsFile, "menuTab", "a menu tab", {"Selected"}, false,
                                     {"selected", "unselected"});
    // The `true` lets these three parameters be triggers as well as bools.
    content.cardChest = FindController(animators, animatorsFile, "cardChest", "the card chest",
                                       {"cardUnlocked", "unlockCompleted", "allUnlocked"}, true, {"reveal"});
    content.prices = std::make_shared<const game::UpgradesDataList>(
        LoadPrices(folder, game::kDiceShopSlotCount, content.cards->cards.size()));
    content.palette = std::make_shared<const Palette>(LoadPalette(folder));
    content.screens = std::make_shared<const ScreensContent>(LoadScreens(folder, *content.palette));
    content.ads = std::make_shared<const AdsContent>(LoadAds(folder));
    content.notifications = std::make_shared<const game::NotificationSettings>(LoadNotificationSettings(folder));
    content.devices = std::make_shared<const DeviceProfiles>(LoadDevices(Node::LoadFile(folder / "devices.json")));
    return content;
}

}  // namespace content
