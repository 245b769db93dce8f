/*
 * Builds the authored screens on one canvas and binds their controls to the scene's managers. One
 * table pairs each known screen with its controls and its builder: CheckScreens walks it at
 * start-up, and AddScreens looks each authored screen up in it by name. A ScreenContext goes
 * through the builders and also carries what one leaves for a later one, such as the speed
 * caption. A units manager must be in `parts` before AddScreens runs, because the wave count and
 * the progress display's hooks are taken from it there.
 */
#include "scenes/ScreensSetup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/PauseController.h"
#include "game/util/ShowWhileReplaying.h"
#include "game/flow/UIManager.h"
#include "game/menu/ProgressBarUI.h"
#include "game/menu/TimelineManager.h"
#include "game/units/UnitsManager.h"
#include "scenes/Decorations.h"
#include "scenes/Kit.h"
#include "scenes/MenuSetup.h"

namespace scenes {

namespace {

using content::ElementDef;
using content::ElementKind;
using engine::GameObject;

// --- what the builders bind, by name ----------------------------------------------------------

constexpr Control kBattleScreen{"GameUI", {}};
constexpr Control kHomeButton{"homeButton", ElementKind::Button};
// Used by two screens: in the battle it is the fill of the wave display, on the game over screen
// that of the completion rate.
constexpr Control kProgressBar{"ProgressBar", ElementKind::Bar};
// The progress display's children are its wave markers, so it is a bare panel.
constexpr Control kTimeline{"Timeline", ElementKind::Panel};
constexpr Control kBanner{"NewWavePopUp", {}};
constexpr Control kBannerText{"Text", ElementKind::Text};
constexpr Control kTenWarriorsButton{"TenWarriorsAdButton", ElementKind::Button};

constexpr Control kSuccessScreen{"SuccesUI", {}};
constexpr Control kGameOverScreen{"GameOverUI", {}};
constexpr Control kCoinImage{"CoinImage", {}};
constexpr Control kCoinsCollected{"CoinsCollected", ElementKind::Text};
constexpr Control kX2CoinsWinButton{"collectX2CoinsButtonWinScreen", ElementKind::Button};
constexpr Control kX2CoinsLoseButton{"collectX2CoinsButtonLoseScreen", ElementKind::Button};
constexpr Control kNextButton{"nextButton", ElementKind::Button};
constexpr Control kPreviousButton{"previousButton", ElementKind::Button};
constexpr Control kRetryButton{"retryButton", ElementKind::Button};
constexpr Control kMenuButton{"menuButton", ElementKind::Button};
constexpr Control kCompletionRate{"CompletionRate", ElementKind::Text};
constexpr Control kKills{"Kills", ElementKind::Text};

constexpr Control kPauseButton{"pauseButton", ElementKind::Button};
constexpr Control kSpeedButton{"speedButton", ElementKind::Button};
constexpr Control kWatchReplayButton{"watchReplayButton", ElementKind::Button};

constexpr Control kPauseScreen{"PauseUI", {}};
constexpr Control kPauseTitle{"PauseTitle", ElementKind::Text};
constexpr Control kResumeButton{"resumeButton", ElementKind::Button};
constexpr Control kRestartButton{"restartButton", ElementKind::Button};

constexpr Control kReplayScreen{"ReplayUI", {}};

constexpr Control kLeaveDialog{"LeaveDialog", {}};
constexpr Control kStayButton{"stayButton", ElementKind::Button};
// Stands in two screens with different handlers: in the battle's leave dialog it calls the UI
// manager, in the pause overlay the pause controller. Each builder looks it up among its own
// screen's elements, so the two do not clash.
constexpr Control kLeaveButton{"leaveButton", ElementKind::Button};

constexpr Control kMenuScreen{"MenuUI", {}};
constexpr Control kLevelBar{"ProgressBarUI", {}};
constexpr Control kLevelBarFill{"Bar", ElementKind::Bar};
constexpr Control kLevelStartText{"StartText", ElementKind::Text};
constexpr Control kLevelEndText{"EndText", ElementKind::Text};
constexpr Control kPlayButton{"playButton", ElementKind::Button};

/// What the screen builders bind to.
struct ScreenContext {
    // The context lives only while AddScreens runs, so a click handler must not capture it;
    // handlers take a Ref to what they need.
    engine::Scene& scene;
    const SceneAssets& assets;
    game::UIManager& ui;
    BattleParts& parts;
    const content::ScreensContent& screens;
    /// How many waves the progress display marks.
    int waves;
    /// The speed control's caption, made with the battle screen, shown by the pause controller.
    engine::Ref<engine::Text> speedLabel = {};
};

// --- controls -------------------------------------------------------------------------------

/// Binds a control to one of the screens' handlers.
void BindTo(engine::Button& button, game::UIManager& ui, void (game::UIManager::*handler)()) {
    // The click holds a Ref and not the reference passed in, so it does nothing once the manager
    // is gone.
    button.onClick.Bind([manager = engine::Ref<game::UIManager>(ui), handler] {
        if (game::UIManager* m = manager.get()) (m->*handler)();
    });
}

/// Binds a control to the pause controller of the scene (made with the pause overlay).
void BindTo(engine::Button& button, void (game::PauseController::*handler)()) {
    // The controller is looked up at each click and not captured, because the battle screen can
    // bind its pause and speed buttons before AddPauseScreen has made it. Without a controller the
    // click does nothing.
    button.onClick.Bind([handler] {
        if (game::PauseController* pause = game::PauseController::TryInstance()) (pause->*handler)();
    });
}

/// The coin picture and the collected-coins text of an end screen.
void BindCoins(const Elements& screen, engine::Ref<engine::RectTransform>& picture, engine::Ref<engine::Text>& text) {
    // Both parameters are fields of the UI manager, so the same code fills the winning and the
    // losing set.
    picture = screen.Get<engine::RectTransform>(kCoinImage);
    text = screen.Get<engine::Text>(kCoinsCollected);
}

// --- the battle progress display --------------------------------------------------------------

/// How many waves the display marks: the battle's own waves when the units manager is built,
/// otherwise the most waves any level has.
int WaveCount(const content::GameContent& content, const BattleParts& parts) {
    // Both the manager and its settings must be there; otherwise the count comes from the content.
    if (parts.units && parts.units->waveSettings) return static_cast<int>(parts.units->waveSettings->enemyWaves.size());
    // Levels with 3, 5 and 4 waves give 5. Content without waves gives 0, and the display then
    // gets no markers.
    size_t most = 0;
    if (content.waves)
        for (const auto& level : content.waves->levelsWaves) most = std::max(most, level.enemyWaves.size());
    return static_cast<int>(most);
}

/// The battle's waves drive the display: its markers, their colours and its fill.
void BindTimelineToUnits(game::UnitsManager& units, game::TimelineManager& timeline) {
    engine::Ref<game::TimelineManager> display(timeline);
    // The hooks hold a Ref to the display, so the units manager may go on calling them after the
    // display is gone.
    units.timeline.init = [display] {
        if (display) display->Init();
    };
    units.timeline.updateWavesColor = [display] {
        if (display) display->UpdateWavesColor();
    };
    units.timeline.setFill = [display](float rate) {
        // The fill image belongs to another element and is set separately, so it is tested as well
        // as the display.
        if (display && display->fillImage) display->fillImage->SetFillAmount(rate);
    };
}

/// The display's component and its wave markers, made as the display is (before what follows it).
void AddTimeline(GameObject& display, const content::ScreensContent& screens, int waves) {
    const content::WaveMarkerDef& look = screens.waveMarker;
    auto& timeline = display.AddComponent<game::TimelineManager>();
    timeline.wavesPlayedColor = look.reachedColor;
    timeline.newWaveAnim = {"newWave", screens.waveBannerSeconds};
    // The last child marks wave 1, so children are made from the last wave down; wave w sits in the
    // middle of its share of the bar, which the fill crosses while that wave is out.
    for (int wave = waves; wave >= 1; --wave) {
        // With 4 waves, wave 1 stands at 0.125 of the width and wave 4 at 0.875. The division
        // cannot meet a zero, since the loop does not run without waves.
        const float along = (static_cast<float>(wave) - 0.5f) / static_cast<float>(waves);
        GameObject& marker = Element(display, fmt::format("WaveMarker{}", wave), At({along, 0.5f}, look.size));
        AddImage(marker, look.color, false);
        Label(marker, "Number", Fill(), fmt::format("{}", wave), look.fontSize, look.numberColor);
    }
}

// --- the four screens -------------------------------------------------------------------------

void AddBattleScreen(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    game::UIManager& ui = context.ui;
    // The callback adds the timeline component while the elements are being made. The lookup of
    // TimelineManager further down relies on it being there.
    const Elements battle = BuildElement(canvas, authored, [&](const ElementDef& element, GameObject& object) {
        if (element.name == kTimeline.name) AddTimeline(object, context.screens, context.waves);
    });
    ui.GameUI = battle.Object(kBattleScreen);

    engine::Button& home = battle.Get<engine::Button>(kHomeButton);
    BindTo(home, ui, &game::UIManager::OnHomeButtonClicked);
    ui.homeButton = home.gameObject();

    auto& timeline = battle.Get<game::TimelineManager>(kTimeline);
    // The fill comes from the progress bar, a different element from the panel that holds the
    // component and the markers.
    timeline.fillImage = battle.Fill(kProgressBar);
    timeline.newWavePopUp = battle.Object(kBanner);
    engine::Text& bannerText = battle.Get<engine::Text>(kBannerText);
    // Puts wave 1 in the banner at once, so the layout's own text is not what shows first.
    bannerText.text = game::TimelineManager::BannerText(1);
    timeline.newWavePopUpText = bannerText;
    context.parts.timeline = &timeline;
    // Without a units manager the display stays as built, with nothing to drive it.
    if (context.parts.units) BindTimelineToUnits(*context.parts.units, timeline);

    // The pause and speed controls of the top bar.
    BindTo(battle.Get<engine::Button>(kPauseButton), &game::PauseController::Pause);
    engine::Button& speed = battle.Get<engine::Button>(kSpeedButton);
    BindTo(speed, &game::PauseController::ToggleSpeed);
    // Left in the context because the pause controller is made by a later screen. The layout must
    // list the battle screen before the pause screen, or the controller gets an empty label.
    context.speedLabel = speed.gameObject().GetComponentInChildren<engine::Text>(true);

    // Clicks are bound by the adverts.
    ui.TenWarriorsAdButton = battle.Object(kTenWarriorsButton);

    // The home control asks before the battle is left.
    ui.leaveDialog = battle.Object(kLeaveDialog);
    BindTo(battle.Get<engine::Button>(kStayButton), ui, &game::UIManager::OnStayButtonClicked);
    BindTo(battle.Get<engine::Button>(kLeaveButton), ui, &game::UIManager::OnLeaveButtonClicked);
}

// Runs for each element of both end screens as it is made; the element's name decides whether it
// gets the effect.
void PopInEndScreen(const ElementDef& element, GameObject& object) {
    if (PopsInOnEndScreen(element.name)) PopIn(object);
}

void AddPauseScreen(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    const Elements overlay = BuildElement(canvas, authored);
    // The controller has an object of its own outside the overlay, so showing or hiding the
    // overlay leaves it alone. From here on the buttons bound earlier can find it.
    auto& pause = context.scene.CreateObject("PauseController").AddComponent<game::PauseController>();
    pause.overlay = overlay.Object(kPauseScreen);
    pause.overlayTitle = overlay.Object(kPauseTitle);
    pause.speedLabel = context.speedLabel;
    pause.ui = context.ui;
    BindTo(overlay.Get<engine::Button>(kResumeButton), &game::PauseController::Resume);
    BindTo(overlay.Get<engine::Button>(kRestartButton), &game::PauseController::Restart);
    BindTo(overlay.Get<engine::Button>(kLeaveButton), &game::PauseController::Leave);
}

void AddReplayBanner(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    const Elements banner = BuildElement(canvas, authored);
    // The component sits on an object of its own and points at the banner, so it is not part of
    // what it shows and hides.
    context.scene.CreateObject("ReplayBanner").AddComponent<game::ShowWhileReplaying>().shown = banner.Object(kReplayScreen);
}

void AddSuccessScreen(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    game::UIManager& ui = context.ui;
    const Elements success = BuildElement(canvas, authored, PopInEndScreen);
    ui.SuccesUI = success.Object(kSuccessScreen);
    BindCoins(success, ui.coinImageWinScreen, ui.textCoinsCollectedWin);
    ui.textKillsWin = success.Get<engine::Text>(kKills);
    // Only the button's object is recorded here; its click is not bound by this builder.
    ui.collectX2CoinsButtonWinScreen = success.Object(kX2CoinsWinButton);
    BindTo(success.Get<engine::Button>(kNextButton), ui, &game::UIManager::OnNextLevelButtonClicked);
    BindTo(success.Get<engine::Button>(kPreviousButton), ui, &game::UIManager::OnPreviousLevelButtonClicked);
    BindTo(success.Get<engine::Button>(kMenuButton), ui, &game::UIManager::OnMenuButtonClicked);
    BindTo(success.Get<engine::Button>(kWatchReplayButton), ui, &game::UIManager::OnWatchReplayButtonClicked);
}

void AddGameOverScreen(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    game::UIManager& ui = context.ui;
    const Elements gameOver = BuildElement(canvas, authored, PopInEndScreen);
    ui.GameOverUI = gameOver.Object(kGameOverScreen);
    ui.fillImageProgressBar = gameOver.Fill(kProgressBar);
    engine::Text& rate = gameOver.Get<engine::Text>(kCompletionRate);
    // The text is made by the manager's own formatter, so the starting value of 0 has the same
    // form as a later result.
    rate.text = game::UIManager::CompletionRateText(0.0f);
    ui.completionRateText = rate;
    BindCoins(gameOver, ui.coinImageLoseScreen, ui.textCoinsCollectedLose);
    ui.textKillsLose = gameOver.Get<engine::Text>(kKills);
    ui.collectX2CoinsButtonLoseScreen = gameOver.Object(kX2CoinsLoseButton);
    BindTo(gameOver.Get<engine::Button>(kRetryButton), ui, &game::UIManager::OnRetryButtonClicked);
    BindTo(gameOver.Get<engine::Button>(kMenuButton), ui, &game::UIManager::OnMenuButtonClicked);
    BindTo(gameOver.Get<engine::Button>(kWatchReplayButton), ui, &game::UIManager::OnWatchReplayButtonClicked);
}

void AddMenu(GameObject& canvas, const ElementDef& authored, ScreenContext& context) {
    game::UIManager& ui = context.ui;
    // As with the battle's timeline, the component is added while the elements are made, so that
    // the typed lookup below finds it.
    const Elements menu = BuildElement(canvas, authored, [](const ElementDef& element, GameObject& object) {
        if (element.name == kLevelBar.name) object.AddComponent<game::ProgressBarUI>();
    });
    ui.MenuUI = menu.Object(kMenuScreen);

    // The level bar: this level's number at the start, the next one's at the end.
    auto& progress = menu.Get<game::ProgressBarUI>(kLevelBar);
    progress.uiFillImage = menu.Fill(kLevelBarFill);
    progress.uiStartText = menu.Get<engine::Text>(kLevelStartText);
    progress.uiEndText = menu.Get<engine::Text>(kLevelEndText);

    engine::Button& play = menu.Get<engine::Button>(kPlayButton);
    Breathe(play.gameObject());
    BindTo(play, ui, &game::UIManager::OnPlayButtonClicked);
    ui.playButton = play;

    // Comes after the whole menu is built, because the pages, the tab bar and the shop are
    // elements of it. This also fills the upgrades and collection entries of `parts`.
    AddMenuPages(context.scene, menu, context.assets, context.parts);
}

/// A screen the game knows: the controls its builder binds (checked at start-up) and the builder.
struct ScreenBuilder {
    Control screen;
    // A control that the builder binds but that is missing from this list escapes the start-up
    // check.
    std::vector<Control> controls;
    // A plain function pointer holds no state, so whatever a builder needs has to come through the
    // context.
    void (*build)(GameObject& canvas, const ElementDef& authored, ScreenContext& context);
};

// The table is made at the first call and kept until the program ends, so the pointers BuilderOf
// returns stay valid. The order of its rows has no effect on drawing, which follows the layout.
const std::vector<ScreenBuilder>& ScreenBuilders() {
    static const std::vector<ScreenBuilder> builders{
        {kBattleScreen,
         {kHomeButton, kProgressBar, kTimeline, kBanner, kBannerText, kTenWarriorsButton, kLeaveDialog, kStayButton,
          kLeaveButton, kPauseButton, kSpeedButton},
         &AddBattleScreen},
        {kPauseScreen, {kPauseTitle, kResumeButton, kRestartButton, kLeaveButton}, &AddPauseScreen},
        {kReplayScreen, {}, &AddReplayBanner},
        {kSuccessScreen,
         {kCoinImage, kCoinsCollected, kKills, kX2CoinsWinButton, kNextButton, kPreviousButton, kMenuButton,
          kWatchReplayButton},
         &AddSuccessScreen},
        {kGameOverScreen,
         {kProgressBar, kCompletionRate, kKills, kCoinImage, kCoinsCollected, kX2CoinsLoseButton, kRetryButton,
          kMenuButton, kWatchReplayButton},
         &AddGameOverScreen},
        {kMenuScreen, {kLevelBar, kLevelBarFill, kLevelStartText, kLevelEndText, kPlayButton}, &AddMenu},
    };
    return builders;
}

// Null means that the game has no builder for this screen, which is not an error: AddScreens then
// draws it without bindings.
const ScreenBuilder* BuilderOf(const std::string& screen) {
    for (const ScreenBuilder& builder : ScreenBuilders())
        if (builder.screen.name == screen) return &builder;
    return nullptr;
}

}  // namespace

// The content must have its screens, since they are read here without a test.
void AddScreens(engine::Scene& scene, const SceneAssets& assets, BattleParts& parts) {
    const content::ScreensContent& screens = *assets.content->screens;
    GameObject& canvas = AddCanvas(scene, screens.screens);
    // Made before any screen, because the builders store elements in it and bind buttons to it.
    auto& ui = scene.CreateObject("UIManager").AddComponent<game::UIManager>();
    parts.ui = &ui;
    ScreenContext context{scene, assets, ui, parts, screens, WaveCount(*assets.content, parts)};
    // Made in the file's order, which is the drawing order.
    for (const ElementDef& screen : screens.screens.elements) {
        // A screen that is in the layout but not in the table is still built, so a purely
        // decorative one needs no code.
        if (const ScreenBuilder* builder = BuilderOf(screen.name))
            builder->build(canvas, screen, context);
        else
            BuildElement(canvas, screen);
    }
}

// Walks the table and not the layout: each screen the game knows must be present with its
// controls, while additional screens in the layout pass without a check.
void CheckScreens(const content::ScreensContent& screens) {
    for (const ScreenBuilder& builder : ScreenBuilders()) {
        const ElementDef& screen = RequireControl(screens.file, screens.screens, builder.screen);
        for (const Control& control : builder.controls) RequireControl(screens.file, screen, control);
        // The menu's pages and templates are not in its control list, so they have a check of
        // their own.
        if (builder.screen.name == kMenuScreen.name) CheckMenuPages(screens, screen);
    }
}

// The names do not say which screen they belong to: "leaveButton", "menuButton" and
// "watchReplayButton" are listed once though two screens have each of them. Controls bound by the
// menu's pages, such as "unlockButton", are not in the list.
const std::vector<std::string>& ScreenControlNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Control& control : {kPlayButton, kHomeButton, kStayButton, kLeaveButton, kNextButton, kPreviousButton,
                                       kRetryButton, kMenuButton, kTenWarriorsButton, kX2CoinsWinButton,
                                       kX2CoinsLoseButton, kPauseButton, kSpeedButton, kResumeButton, kRestartButton,
                                       kWatchReplayButton})
            list.emplace_back(control.name);
        return list;
    }();
    return names;
}

}  // namespace scenes
