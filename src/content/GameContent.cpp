#include "content/GameContent.h"

#include "content/Json.h"
#include "content/LevelCatalogLoader.h"
#include "content/WavesLoader.h"

namespace content {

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
    return content;
}

}  // namespace content
