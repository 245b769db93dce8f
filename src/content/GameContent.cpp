#include "content/GameContent.h"

#include "content/AnimatorControllerLoader.h"
#include "content/Json.h"
#include "content/LevelCatalogLoader.h"
#include "content/WavesLoader.h"

namespace content {

namespace {

/// The tutorial hand's controller: its drop is started by clearing "DropDone".
std::shared_ptr<const engine::AnimatorController> LoadTutorialHand(const std::filesystem::path& file) {
    auto controllers = AnimatorControllerLoader::LoadFile(file);
    auto it = controllers.find("tutorialHand");
    if (it == controllers.end())
        throw ContentError(file.string(), "/controllers", "a controller named \"tutorialHand\" for the tutorial hand");
    const int index = it->second->ParameterIndex("DropDone");
    if (index < 0 || it->second->def().parameters[static_cast<size_t>(index)].kind != engine::AnimatorParameterKind::Bool)
        throw ContentError(file.string(), "/controllers", "a bool parameter \"DropDone\" in \"tutorialHand\"");
    return it->second;
}

}  // namespace

GameContent LoadGameContent(const std::filesystem::path& folder) {
    GameContent content;
    content.folder = folder;
    content.levels = std::make_shared<const game::LevelDataList>(LoadLevelCatalog(Node::LoadFile(folder / "levels.json")));
    content.units = std::make_shared<const UnitTemplates>(LoadUnitTemplates(folder));
    content.waves = std::make_shared<const game::EmenyWaveSettings>(
        LoadWaves(Node::LoadFile(folder / "waves.json"), *content.units, content.levels->listLevels.size()));
    content.battlefield = std::make_shared<const BattlefieldLayout>(LoadBattlefield(Node::LoadFile(folder / "battlefield.json")));
    content.dice = std::make_shared<const DiceContent>(LoadDice(folder));
    content.cards = std::make_shared<const game::CardDataList>(LoadCards(folder, *content.units));
    content.cardLayout =
        std::make_shared<const CardsLayout>(LoadCardsLayout(Node::LoadFile(folder / "battlefield_cards.json")));
    content.tutorialHand = LoadTutorialHand(folder / "animators.json");
    content.palette = std::make_shared<const Palette>(LoadPalette(folder));
    content.screens = std::make_shared<const ScreensContent>(LoadScreens(folder, *content.palette));
    return content;
}

}  // namespace content
