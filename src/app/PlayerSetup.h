#pragma once
// PlayerSetup: what a player owns that decides how a battle goes: the face counts of the dice
// shop's slots (0 for a locked die) and the deck, as card names. It is read from and written to
// the save data under the shop's and the deck's own keys, so a battle set up from it is the
// battle that player would play.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct PlayerSetup {
    /// Face count per dice shop slot, in slot order; 0 is a locked die.
    std::vector<int> dice;
    /// Card names, in the deck's saved order.
    std::vector<std::string> deck;
    /// Dice rolled so far ("NbOfRoll"): the first rolls of a career never show a 1.
    int rolls = 0;

    /// What the save data of `engine` holds now, for `slots` shop slots.
    static PlayerSetup Read(engine::Engine& engine, int slots);
    /// Writes the setup into the save data of `engine` (before its game starts).
    void Write(engine::Engine& engine) const;

    /// "6,4,0,0,0" and "WarriorsCard,ArchersCard": the forms the command line takes.
    std::string DiceText() const;
    std::string DeckText() const;

    friend bool operator==(const PlayerSetup&, const PlayerSetup&) = default;
};

}  // namespace app
