#pragma once
// GameContent: every authored data asset of the game, loaded and checked at once from a content
// folder. Loading either succeeds completely or throws ContentError; the game never starts on
// half-read data. Across files it checks that the tutorial hand's controller is there and that
// every card spot of battlefield_cards.json lies in front of the camera of battlefield.json and
// wholly within its view on the portrait screen. The assets are plain records, shared and
// read-only while the game runs; the scene layer builds the object templates from them
// (scenes/SceneAssets.h).
#include <filesystem>
#include <memory>

#include "content/BattlefieldLoader.h"
#include "content/CardsLoader.h"
#include "content/DevicesLoader.h"
#include "content/DiceLoader.h"
#include "content/UnitsLoader.h"
#include "content/WavesLoader.h"
#include "content/PaletteLoader.h"
#include "content/PricesLoader.h"
#include "content/ScreensLoader.h"
#include "content/ServicesLoader.h"
#include "engine/anim/AnimatorController.h"
#include "game/flow/LevelDataList.h"

namespace content {

struct GameContent {
    std::filesystem::path folder;
    std::shared_ptr<const game::LevelDataList> levels;
    /// The units, projectiles and effects with their roles (units.json, with the controllers of animators.json).
    std::shared_ptr<const UnitsContent> units;
    /// Every level's enemy waves and coin boosts (waves.json).
    std::shared_ptr<const WavesContent> waves;
    /// The battle scene's layout values (battlefield.json).
    std::shared_ptr<const BattlefieldLayout> battlefield;
    /// The die kinds, the bar's base cooldown and the world dice (dice.json).
    std::shared_ptr<const DiceContent> dice;
    /// The card catalogue, the card templates it names and their look (cards.json).
    std::shared_ptr<const CardsContent> cards;
    /// Where the card spots, the background behind them and the waiting cards are (battlefield_cards.json).
    std::shared_ptr<const CardsLayout> cardLayout;
    /// The opening battle's sliding hand: "tutorialHand" of animators.json, with its bool "DropDone".
    std::shared_ptr<const engine::AnimatorController> tutorialHand;
    /// The shop's prices: the dice slots' steps and the card chest's cards (prices.json).
    std::shared_ptr<const game::UpgradesDataList> prices;
    /// The controllers of a menu tab ("menuTab", bool "Selected") and of the card chest
    /// ("cardChest", with "cardUnlocked", "unlockCompleted" and "allUnlocked").
    std::shared_ptr<const engine::AnimatorController> menuTab;
    std::shared_ptr<const engine::AnimatorController> cardChest;
    /// The named colours every look reads (palette.json).
    std::shared_ptr<const Palette> palette;
    /// The interface layouts of the scenes: screens, bars, counter, title screen, tutorial (screens.json).
    std::shared_ptr<const ScreensContent> screens;
    /// The adverts' ad units and the local test network's settings (ads.json).
    std::shared_ptr<const AdsContent> ads;
    /// The return reminders (notifications.json).
    std::shared_ptr<const game::NotificationSettings> notifications;
    /// The screens a run can be shown on (devices.json).
    std::shared_ptr<const DeviceProfiles> devices;
};

/// Loads every asset from `folder`; throws ContentError naming the file, path and expectation.
GameContent LoadGameContent(const std::filesystem::path& folder);

}  // namespace content
