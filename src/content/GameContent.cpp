#include "content/GameContent.h"

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "content/LevelCatalogLoader.h"
#include "content/Values.h"

namespace content {

namespace {

/// The tutorial hand's controller: its drop is started by clearing "DropDone".
std::shared_ptr<const engine::AnimatorController> FindTutorialHand(const AnimatorControllerLoader::Controllers& controllers,
                                                                   const std::filesystem::path& file) {
    auto it = controllers.find("tutorialHand");
    if (it == controllers.end())
        throw ContentError(file.string(), "/controllers", "a controller named \"tutorialHand\" for the tutorial hand");
    if (!HasBoolParameter(*it->second, "DropDone"))
        throw ContentError(file.string(), "/controllers", "a bool parameter \"DropDone\" in \"tutorialHand\"");
    return it->second;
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
    content.waves = std::make_shared<const WavesContent>(
        LoadWaves(Node::LoadFile(folder / "waves.json"), *content.units, content.levels->listLevels.size()));
    content.battlefield = std::make_shared<const BattlefieldLayout>(LoadBattlefield(Node::LoadFile(folder / "battlefield.json")));
    content.dice = std::make_shared<const DiceContent>(LoadDice(Node::LoadFile(folder / "dice.json"), animators));
    content.cards =
        std::make_shared<const CardsContent>(LoadCards(Node::LoadFile(folder / "cards.json"), *content.units, animators));
    content.cardLayout =
        std::make_shared<const CardsLayout>(LoadCardsLayout(Node::LoadFile(folder / "battlefield_cards.json")));
    content.tutorialHand = FindTutorialHand(animators, animatorsFile);
    content.palette = std::make_shared<const Palette>(LoadPalette(folder));
    content.screens = std::make_shared<const ScreensContent>(LoadScreens(folder, *content.palette));
    return content;
}

}  // namespace content
