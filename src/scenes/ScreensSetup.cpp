#include "scenes/ScreensSetup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/UIManager.h"
#include "game/menu/ProgressBarUI.h"
#include "game/menu/TimelineManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransformDef;
using engine::Vector2;

// --- the look ---------------------------------------------------------------------------------

constexpr Color kPanel{0.07f, 0.09f, 0.16f, 0.88f};
constexpr Color kBarBack{0.12f, 0.13f, 0.2f, 0.9f};
constexpr Color kProgressFill{0.36f, 0.8f, 0.35f, 1.0f};
constexpr Color kMarker{0.42f, 0.44f, 0.52f, 1.0f};
constexpr Color kMarkerReached{1.0f, 0.62f, 0.12f, 1.0f};
constexpr Color kBanner{0.55f, 0.1f, 0.12f, 0.9f};
constexpr Color kGo{0.2f, 0.66f, 0.3f, 1.0f};
constexpr Color kNavigate{0.22f, 0.42f, 0.78f, 1.0f};
constexpr Color kAdvert{0.58f, 0.3f, 0.78f, 1.0f};
constexpr Color kCoin{1.0f, 0.84f, 0.1f, 1.0f};
constexpr Color kTitleWin{1.0f, 0.86f, 0.3f, 1.0f};
constexpr Color kTitleLose{0.95f, 0.35f, 0.3f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// How long the wave banner stays.
constexpr float kNewWaveAnimLength = 1.5f;

// --- pieces ---------------------------------------------------------------------------------

engine::Text& Label(GameObject& parent, const std::string& name, const RectTransformDef& rect, std::string text,
                    int fontSize, Color color = kWhite) {
    return scenes::Label(parent, name, rect, std::move(text), fontSize, color);
}

/// A full-screen screen; a panel behind it keeps the pointer off the battlefield while it shows.
GameObject& Screen(GameObject& canvas, const std::string& name, bool withPanel) {
    GameObject& screen = Element(canvas, name, Fill());
    if (withPanel) AddImage(Element(screen, "Panel", Fill()), kPanel);
    return screen;
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, const RectTransformDef& rect,
                           std::string caption, Color color, int fontSize) {
    return scenes::MakeButton(parent, name, rect, std::move(caption), color, fontSize, kWhite);
}

engine::Image& Bar(GameObject& parent, const std::string& name, const RectTransformDef& rect) {
    return scenes::Bar(parent, name, rect, kBarBack, kProgressFill);
}

/// The coin picture and the collected-coins text of an end screen, side by side around `anchor`.
void CoinRow(GameObject& screen, Vector2 anchor, engine::Ref<engine::RectTransform>& picture,
             engine::Ref<engine::Text>& text) {
    GameObject& coin = Element(screen, "CoinImage", At(anchor, {64, 64}, {-50, 0}));
    AddImage(coin, kCoin, false).sprite = "coin";
    picture = coin.GetComponent<engine::RectTransform>();
    // The number starts just right of the picture and grows rightward.
    text = Label(screen, "CoinsCollected", At(anchor, {200, 64}, {-6, 0}, {0.0f, 0.5f}), "0", 48, kCoin);
    text->alignment = engine::Alignment::MiddleLeft;
}

// --- controls -------------------------------------------------------------------------------

/// Binds a control to one of the screens' handlers.
void BindTo(engine::Button& button, game::UIManager& ui, void (game::UIManager::*handler)()) {
    button.onClick.Bind([manager = engine::Ref<game::UIManager>(ui), handler] {
        if (game::UIManager* m = manager.get()) (m->*handler)();
    });
}

// --- the canvas -------------------------------------------------------------------------------

GameObject& AddCanvas(engine::Scene& scene) {
    GameObject& object = scene.CreateObject("ScreensCanvas");
    object.AddComponent<engine::Canvas>().sortingOrder = kScreensCanvasOrder;
    KeepReferenceOnScreen(object, kScreensReference);
    return object;
}

// --- the four screens -------------------------------------------------------------------------

void AddMenu(GameObject& canvas, game::UIManager& ui) {
    GameObject& menu = Screen(canvas, "MenuUI", true);
    ui.MenuUI = menu;
    Label(menu, "Title", At({0.5f, 0.78f}, {480, 110}), "DICE SIEGE", 72, kTitleWin);

    // The level bar: this level's number at the start, the next one's at the end.
    GameObject& levelBar = Element(menu, "ProgressBarUI", At({0.5f, 0.6f}, {420, 64}));
    auto& progress = levelBar.AddComponent<game::ProgressBarUI>();
    progress.uiFillImage = Bar(levelBar, "Bar", At({0.5f, 0.5f}, {280, 20}));
    progress.uiStartText = Label(levelBar, "StartText", At({0.0f, 0.5f}, {64, 64}, {32, 0}), "0", 40);
    progress.uiEndText = Label(levelBar, "EndText", At({1.0f, 0.5f}, {64, 64}, {-32, 0}), "1", 40);

    engine::Button& play = MakeButton(menu, "playButton", At({0.5f, 0.36f}, {280, 110}), "PLAY", kGo, 56);
    BindTo(play, ui, &game::UIManager::OnPlayButtonClicked);
    ui.playButton = play;
}

/// How many waves the display marks: the battle's own waves when the units manager is built,
/// otherwise the most waves any level has.
int WaveCount(const content::GameContent& content, const BattleParts& parts) {
    if (parts.units && parts.units->waveSettings) return static_cast<int>(parts.units->waveSettings->enemyWaves.size());
    size_t most = 0;
    if (content.waves)
        for (const auto& level : content.waves->levelsWaves) most = std::max(most, level.enemyWaves.size());
    return static_cast<int>(most);
}

/// The battle's waves drive the display: its markers, their colours and its fill.
void BindTimelineToUnits(game::UnitsManager& units, game::TimelineManager& timeline) {
    engine::Ref<game::TimelineManager> display(timeline);
    units.timeline.init = [display] {
        if (display) display->Init();
    };
    units.timeline.updateWavesColor = [display] {
        if (display) display->UpdateWavesColor();
    };
    units.timeline.setFill = [display](float rate) {
        if (display && display->fillImage) display->fillImage->SetFillAmount(rate);
    };
}

/// The battle progress display: the fill behind, the wave markers over it, the banner below.
game::TimelineManager& AddTimeline(GameObject& battle, int waves) {
    RectTransformDef row;
    row.anchorMin = {0.0f, 1.0f};
    row.anchorMax = {1.0f, 1.0f};
    row.pivot = {0.5f, 1.0f};
    row.anchoredPosition = {0, -14};  // along the top edge, above the home control and the coins
    row.sizeDelta = {-80, 28};
    engine::Image& fill = Bar(battle, "ProgressBar", row);

    GameObject& markers = Element(battle, "Timeline", row);
    auto& timeline = markers.AddComponent<game::TimelineManager>();
    timeline.fillImage = fill;
    timeline.wavesPlayedColor = kMarkerReached;
    timeline.newWaveAnim = {"newWave", kNewWaveAnimLength};
    // The last child marks wave 1, so children are made from the last wave down; wave w sits in the
    // middle of its share of the bar, which the fill crosses while that wave is out.
    for (int wave = waves; wave >= 1; --wave) {
        const float along = (static_cast<float>(wave) - 0.5f) / static_cast<float>(waves);
        GameObject& marker = Element(markers, fmt::format("WaveMarker{}", wave), At({along, 0.5f}, {36, 36}));
        AddImage(marker, kMarker, false);
        Label(marker, "Number", Fill(), fmt::format("{}", wave), 20);
    }

    GameObject& banner = Element(battle, "NewWavePopUp", At({0.5f, 0.6f}, {380, 96}));
    AddImage(banner, kBanner, false);
    timeline.newWavePopUp = banner;
    timeline.newWavePopUpText = Label(banner, "Text", Fill(), game::TimelineManager::BannerText(1), 56);
    banner.SetActive(false);
    return timeline;
}

void AddBattleScreen(GameObject& canvas, game::UIManager& ui, int waves, BattleParts& parts) {
    GameObject& battle = Screen(canvas, "GameUI", false);
    ui.GameUI = battle;

    engine::Button& home =
        MakeButton(battle, "homeButton", At({0.0f, 1.0f}, {112, 56}, {16, -58}, {0.0f, 1.0f}), "HOME", kNavigate, 28);
    home.onClick.Bind([root = engine::Ref<game::MainSceneManager>(parts.root)] {
        if (root) root->StopBattle();
    });
    ui.homeButton = home.gameObject();

    parts.timeline = &AddTimeline(battle, waves);
    if (parts.units) BindTimelineToUnits(*parts.units, *parts.timeline);

    // Clicks are bound by the adverts.
    ui.TenWarriorsAdButton =
        MakeButton(battle, "TenWarriorsAdButton", At({1.0f, 0.0f}, {200, 44}, {-12, 262}, {1.0f, 0.0f}),
                   "+10 WARRIORS", kAdvert, 20)
            .gameObject();
    battle.SetActive(false);
}

void AddSuccessScreen(GameObject& canvas, game::UIManager& ui) {
    GameObject& success = Screen(canvas, "SuccesUI", true);
    ui.SuccesUI = success;
    Label(success, "Title", At({0.5f, 0.76f}, {480, 110}), "VICTORY!", 72, kTitleWin);
    CoinRow(success, {0.5f, 0.62f}, ui.coinImageWinScreen, ui.textCoinsCollectedWin);
    ui.collectX2CoinsButtonWinScreen =
        MakeButton(success, "collectX2CoinsButtonWinScreen", At({0.5f, 0.52f}, {300, 72}), "x2 COINS", kAdvert, 32)
            .gameObject();
    BindTo(MakeButton(success, "nextButton", At({0.5f, 0.37f}, {380, 110}), "NEXT LEVEL", kGo, 44), ui,
           &game::UIManager::OnNextLevelButtonClicked);
    BindTo(MakeButton(success, "previousButton", At({0.5f, 0.22f}, {210, 76}, {-115, 0}), "PREVIOUS", kNavigate, 30),
           ui, &game::UIManager::OnPreviousLevelButtonClicked);
    BindTo(MakeButton(success, "menuButton", At({0.5f, 0.22f}, {210, 76}, {115, 0}), "MENU", kNavigate, 30), ui,
           &game::UIManager::OnMenuButtonClicked);
    success.SetActive(false);
}

void AddGameOverScreen(GameObject& canvas, game::UIManager& ui) {
    GameObject& gameOver = Screen(canvas, "GameOverUI", true);
    ui.GameOverUI = gameOver;
    Label(gameOver, "Title", At({0.5f, 0.78f}, {480, 110}), "DEFEAT", 72, kTitleLose);
    ui.fillImageProgressBar = Bar(gameOver, "ProgressBar", At({0.5f, 0.68f}, {400, 28}));
    ui.completionRateText = Label(gameOver, "CompletionRate", At({0.5f, 0.63f}, {480, 48}),
                                  game::UIManager::CompletionRateText(0.0f), 32);
    CoinRow(gameOver, {0.5f, 0.53f}, ui.coinImageLoseScreen, ui.textCoinsCollectedLose);
    ui.collectX2CoinsButtonLoseScreen =
        MakeButton(gameOver, "collectX2CoinsButtonLoseScreen", At({0.5f, 0.44f}, {300, 72}), "x2 COINS", kAdvert, 32)
            .gameObject();
    BindTo(MakeButton(gameOver, "retryButton", At({0.5f, 0.3f}, {320, 110}), "RETRY", kGo, 48), ui,
           &game::UIManager::OnRetryButtonClicked);
    BindTo(MakeButton(gameOver, "menuButton", At({0.5f, 0.17f}, {210, 76}), "MENU", kNavigate, 30), ui,
           &game::UIManager::OnMenuButtonClicked);
    gameOver.SetActive(false);
}

}  // namespace

void AddScreens(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    GameObject& canvas = AddCanvas(scene);
    auto& ui = scene.CreateObject("UIManager").AddComponent<game::UIManager>();
    parts.ui = &ui;
    // Created in drawing order: the battle screen under the end screens, the menu on top.
    AddBattleScreen(canvas, ui, WaveCount(*assets.content, parts), parts);
    AddSuccessScreen(canvas, ui);
    AddGameOverScreen(canvas, ui);
    AddMenu(canvas, ui);
}

const std::vector<std::string>& ScreenControlNames() {
    static const std::vector<std::string> names{"playButton",
                                                "homeButton",
                                                "nextButton",
                                                "previousButton",
                                                "retryButton",
                                                "menuButton",
                                                "TenWarriorsAdButton",
                                                "collectX2CoinsButtonWinScreen",
                                                "collectX2CoinsButtonLoseScreen"};
    return names;
}

}  // namespace scenes
