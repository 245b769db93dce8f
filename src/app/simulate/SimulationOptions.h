#pragma once
// What a balance simulation plays: which levels, how many seeds per level, which player setups and
// which bots. The command line fills it; the texts are checked for their shape here and against the
// content when the simulation starts (card names, the number of shop slots, the level catalogue).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/PlayerSetup.h"

namespace app {

/// A setup to simulate: given on the command line, or what a bot campaign owns on reaching each level.
struct SetupChoice {
    /// As written on the command line ("new", "campaign", "6,4,0,0,0/Warriors,Archers").
    std::string name;
    bool campaign = false;
    /// The setup when not `campaign`. An empty deck stands for the catalogue's first card (a new
    /// player's deck), filled in once the content is known.
    PlayerSetup setup;
};

struct SimulationOptions {
    static constexpr int kDefaultSeeds = 200;

    int firstLevel = 1;
    /// 0: up to the last level of the catalogue.
    int lastLevel = 0;
    int seeds = kDefaultSeeds;
    /// Empty: a new player's setup and the campaign's.
    std::vector<SetupChoice> setups;
    /// Empty: the autoplay bot.
    std::vector<BotSkill> bots;
    /// Battles played at once; 0: one per core of the machine.
    int jobs = 0;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> chart;
};

/// "3" or "1-10"; on a bad text returns the reason, else an empty text.
std::string ParseLevels(const std::string& text, int& first, int& last);
/// "new", "campaign" or "DICE/CARD,CARD,..." with DICE as face counts "6,4,0,0,0"; the deck may be
/// left out ("6,4,0,0,0") for a new player's deck. On a bad text returns the reason.
std::string ParseSetup(const std::string& text, SetupChoice& setup);
/// "autoplay" or "casual"; on a bad text returns the reason.
std::string ParseBot(const std::string& text, BotSkill& bot);

}  // namespace app
