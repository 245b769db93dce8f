/*
 * Carries a player's dice amounts, deck and roll count between the save data and a plain value,
 * and turns dice and deck into comma-separated text.
 */
#include "app/PlayerSetup.h"

#include <cstdint>
#include <string_view>
#include <variant>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/cards/DeckManager.h"
#include "game/flow/SaveUtils.h"

namespace app {

namespace {

std::string Joined(const auto& items, std::string_view separator) { return fmt::format("{}", fmt::join(items, separator)); }

// T must be exactly the type the value was stored as: nothing is converted, so a value of another
// type counts as absent.
template <class T>
T Stored(const engine::PrefsBackend& prefs, const std::string& key, T absent) {
    const auto value = prefs.Get(key);
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? *held : absent;
}

}  // namespace

PlayerSetup PlayerSetup::Read(engine::Engine& engine, int slots) {
    auto& prefs = engine.prefs();
    PlayerSetup setup;
    for (int slot = 0; slot < slots; ++slot)
        setup.dice.push_back(Stored<std::int32_t>(prefs, game::SaveKeys::AmountDiceList(slot), 0));
    const std::string deck = Stored<std::string>(prefs, game::SaveKeys::DeckParsed, "");
    // An empty or missing text leaves the deck without entries instead of being split.
    if (!deck.empty()) setup.deck = game::DeckManager::SplitDeck(deck);
    setup.rolls = Stored<std::int32_t>(prefs, game::SaveKeys::NbOfRoll, 0);
    return setup;
}

void PlayerSetup::Write(engine::Engine& engine) const {
    auto& prefs = engine.prefs();
    // Slots past the end of the dice list keep their saved amounts.
    for (size_t slot = 0; slot < dice.size(); ++slot)
        prefs.Set(game::SaveKeys::AmountDiceList(static_cast<int>(slot)), dice[slot]);
    // The separator is a single char with no terminator, so its length is given.
    prefs.Set(game::SaveKeys::DeckParsed, Joined(deck, std::string_view(&game::DeckManager::kSeparator, 1)));
    prefs.Set(game::SaveKeys::NbOfRoll, rolls);
}

std::string PlayerSetup::DiceText() const { return Joined(dice, ","); }
std::string PlayerSetup::DeckText() const { return Joined(deck, ","); }

}  // namespace app
