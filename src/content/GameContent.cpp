#include "content/GameContent.h"

#include "content/Json.h"
#include "content/LevelCatalogLoader.h"

namespace content {

GameContent LoadGameContent(const std::filesystem::path& folder) {
    GameContent content;
    content.folder = folder;
    content.levels = std::make_shared<const game::LevelDataList>(LoadLevelCatalog(Node::LoadFile(folder / "levels.json")));
    content.units = std::make_shared<const UnitTemplates>(LoadUnitTemplates(folder));
    return content;
}

}  // namespace content
