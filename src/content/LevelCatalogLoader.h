#pragma once
// Reads the level catalogue (content/levels.json).
#include "content/Json.h"
#include "game/flow/LevelDataList.h"

namespace content {

/// {"levels": [{"levelGrid": [[0, 1, ...], ...]}, ...]}: at least one level; each grid is
/// rectangular and holds cell codes from 0 to 9.
game::LevelDataList LoadLevelCatalog(const Node& root);

}  // namespace content
