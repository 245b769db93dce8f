#include "scenes/UnitsSetup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/nav/NavField.h"
#include "engine/pool/Pool.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrenciesContainer.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"
#include "game/units/UnitsManager.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
using engine::Template;
using engine::Vector2;

// The ground lies under everything else of the world.
constexpr int kGroundOrder = -100;
// The margin of darker grass around the walkable field, and the width of the lane between the bases.
constexpr float kGroundMargin = 1.5f;
constexpr float kLaneWidth = 6.0f;

/// The level being played: the running game-wide manager's (it holds the level across reloads),
/// else the save's. A manager made by this very build has not read the save yet (its creation hook
/// runs once the scene is built), so the registered instance is asked, not `parts.gameManager`.
int LevelToPlay() {
    if (auto* gm = game::GameManager::TryInstance()) return gm->levelToPlay;
    return game::SaveUtils::GetLevelToPlay();
}

/// The battle's own wave data: a fresh copy per scene load, since the routine moves its position.
std::shared_ptr<game::EmenyWaveSettings> MakeWaveSettings(const game::EmenyWaveSettings& waves, int levelToPlay) {
    auto settings = std::make_shared<game::EmenyWaveSettings>(waves);
    const int levels = static_cast<int>(settings->levelsWaves.size());
    if (levels > 0) settings->UseLevel(settings->levelsWaves[static_cast<size_t>(WaveLevelIndex(levelToPlay, levels))]);
    return settings;
}

GameObject& AddWorld(engine::Scene& scene) {
    // Units are placed at local (x, 0, y) under the world; turned a quarter round the x axis, its
    // local (x, 0, z) is the world's (x, z, 0), the plane of the bases and of the walkable field.
    GameObject& world = scene.CreateObject("World");
    TurnLikeBattlefield(world.transform());
    return world;
}

/// One flat piece of ground: a rectangle `size` wide at `centre`, behind the units.
void AddGroundPiece(GameObject& parent, const char* name, Vector2 centre, Vector2 size,
                    engine::Color color, int order) {
    GameObject& piece = Child(parent, name);
    piece.transform().SetPosition({centre.x, centre.y, 1.0f});
    AddShape(piece, engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle, .size = size, .cornerRadius = 1.0f},
             order)
        .color = color;
}

/// The grass of the walkable field with a darker edge, and the trodden lane from base to base.
void AddGround(engine::Scene& scene, const engine::NavRect& field, const content::WorldColors& colors) {
    GameObject& ground = scene.CreateObject("Ground");
    const Vector2 centre{field.x + field.width / 2, field.y + field.height / 2};
    AddGroundPiece(ground, "Edge", centre, {field.width + 2 * kGroundMargin, field.height + 2 * kGroundMargin},
                   colors.grassEdge, kGroundOrder);
    AddGroundPiece(ground, "Grass", centre, {field.width, field.height}, colors.grass, kGroundOrder + 1);
    AddGroundPiece(ground, "Lane", centre, {kLaneWidth, field.height}, colors.lane, kGroundOrder + 2);
}

std::shared_ptr<const Template> WorldCoinTemplate(engine::Color color) {
    return std::make_shared<const Template>(Template{"Coin", [color](GameObject& coin) {
        engine::Material material;
        material.name = "coin";
        material.color = color;
        coin.AddComponent<engine::Renderer>(material);
    }});
}

std::shared_ptr<const Template> CoinPictureTemplate(const content::CoinCounterLayout& layout) {
    return std::make_shared<const Template>(Template{"CoinPicture", [layout](GameObject& picture) {
        RectTransformDef rect;
        rect.sizeDelta = layout.pictureSize;
        picture.AddComponent<engine::RectTransform>().Place(rect);
        auto& image = picture.AddComponent<engine::Image>();
        image.sprite = "coin";
        image.color = layout.color;
    }});
}

/// The counter: a label with the balance and the currency's icon to its left, at the authored place.
std::shared_ptr<const Template> CounterTemplate(const content::CoinCounterLayout& layout, engine::Color worldCoin) {
    auto coin = WorldCoinTemplate(worldCoin);
    auto picture = CoinPictureTemplate(layout);
    return std::make_shared<const Template>(Template{"CurrencyDisplay", [layout, coin, picture](GameObject& root) {
        root.AddComponent<engine::RectTransform>().Place(layout.rect);

        GameObject& iconObject = Element(root, "Icon", At({0.0f, 0.5f}, layout.iconSize, {0, 0}, {0.0f, 0.5f}));
        auto& icon = iconObject.AddComponent<engine::Image>();
        icon.color = layout.color;

        RectTransformDef valueRect = Fill();
        valueRect.anchoredPosition = {layout.iconSize.x / 2, 0.0f};
        valueRect.sizeDelta = {-layout.iconSize.x, 0.0f};
        auto& value = Element(root, "Value", valueRect).AddComponent<engine::Text>();
        value.fontSize = layout.fontSize;

        auto& display = root.AddComponent<game::CurrencyDisplay>();
        display.value = &value;
        display.icon = &icon;
        display.coinTemplate = coin;
        display.coinTemplateUI = picture;
    }});
}

void AddCoinCounter(engine::Scene& scene, const content::CoinCounterLayout& layout, engine::Color worldCoin) {
    GameObject& canvasObject = AddCanvas(scene, layout.canvas);

    GameObject& containerObject = Element(canvasObject, "CurrenciesContainer", Fill());
    auto& container = containerObject.AddComponent<game::CurrenciesContainer>();
    container.displayTemplate = CounterTemplate(layout, worldCoin);
    container.currencies = {game::CurrencyType::Coins};
}

}  // namespace

int WaveLevelIndex(int levelToPlay, int levelCount) {
    return levelToPlay >= 0 && levelToPlay < levelCount ? levelToPlay : 0;
}

void AddUnits(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::GameContent& content = *assets.content;
    AddGround(scene, content.battlefield->navigation.walkable, content.palette->world);
    GameObject& world = AddWorld(scene);
    scene.CreateObject("NavField").AddComponent<engine::NavField>(content.battlefield->navigation);
    scene.CreateObject("Pool").AddComponent<engine::Pool>();

    auto& units = scene.CreateObject("UnitsManager").AddComponent<game::UnitsManager>();
    units.world = world;
    units.baseTemplate = assets.units->baseTemplate;
    units.enemyBaseTemplate = assets.units->enemyBaseTemplate;
    units.warriorTemplate = assets.units->warriorTemplate;
    units.archerTemplate = assets.units->archerTemplate;
    units.fxSpawnUnit = assets.units->fxSpawnUnit;
    units.waveSettings = MakeWaveSettings(*assets.waves, LevelToPlay());
    // The game-wide manager reads the coin boost from this battle's wave data.
    if (parts.gameManager) parts.gameManager->_waveDate = units.waveSettings;
    parts.units = &units;

    AddCoinCounter(scene, content.screens->coinCounter, content.palette->world.coin);
}

}  // namespace scenes
