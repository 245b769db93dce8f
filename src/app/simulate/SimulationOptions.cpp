/*
 * Turns the command line's texts for levels, setup and bot into the values a simulation runs with.
 * The three public parsers share one convention: the returned text is the reason for a refusal,
 * and an empty one means the value was taken. Shape is checked here and content is not, so a
 * well-formed card name passes even if no such card exists; the Simulator's constructor looks the
 * names up later. A setup text is cut at its first slash into dice and deck, and both halves are
 * then split at their commas.
 */
#include "app/simulate/SimulationOptions.h"

#include <fmt/format.h>

#include "game/economy/UpgradesDataList.h"

namespace app {

namespace {

// Levels and counts beyond any catalogue or any wish, small enough that no sum overflows.
constexpr int kMaxLevel = 1000;

/// A whole number from 1 to kMaxLevel in plain digits.
bool ParseLevel(const std::string& text, int& out) {
    // Four characters are enough for the highest level and keep the sum below at 9999 or less, so
    // it cannot overflow. Leading zeros pass: "007" is level 7.
    if (text.empty() || text.size() > 4) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxLevel) return false;
    out = value;
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one empty piece, so the result is never empty: "" gives one empty piece and "a,"
    // gives "a" and "". Callers rely on this to notice a missing entry.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

/// "6,4,0,0,0": one face count per shop slot, the first die unlocked and no unlocked die after a
/// locked one (the shop sells them in order, so no player owns such dice).
std::string ParseDice(const std::string& text, std::vector<int>& dice) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (static_cast<int>(pieces.size()) != game::kDiceShopSlotCount)
        return fmt::format("the dice \"{}\" need {} face counts, one per shop slot, like \"6,4,0,0,0\"", text,
                           game::kDiceShopSlotCount);
    dice.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        int faces = -1;
        if (piece == "0") faces = 0;
        else if (piece.size() <= 2 && piece.find_first_not_of("0123456789") == std::string::npos && piece[0] != '0')
            faces = std::stoi(piece);
        if (faces != 0 && !game::UpgradesDataList::IsFaceCount(faces))
            return fmt::format("die {} of \"{}\": \"{}\" is no face count (0 for a locked die, or {})", i + 1, text,
                               piece, game::UpgradesDataList::FaceCountsText());
        if (i == 0 && faces == 0) return fmt::format("die 1 of \"{}\" cannot be locked: every player has it", text);
        // Looking at the previous slot is enough, as the slots before it passed the same test.
        // "6,0,4,0,0" is refused at die 3, because die 2 is locked.
        if (i > 0 && faces != 0 && dice.back() == 0)
            return fmt::format("die {} of \"{}\" is unlocked after a locked die: the shop sells them in order", i + 1,
                               text);
        dice.push_back(faces);
    }
    return {};
}

}  // namespace

std::string ParseLevels(const std::string& text, int& first, int& last) {
    // "1-10" gives "1" and "10"; without a dash both ends are the same text, so "3" is the range 3
    // to 3. A second dash stays in the upper end and fails the digit check.
    const auto dash = text.find('-');
    const std::string low = text.substr(0, dash);
    const std::string high = dash == std::string::npos ? low : text.substr(dash + 1);
    int a = 0, b = 0;
    if (!ParseLevel(low, a) || !ParseLevel(high, b))
        return fmt::format("--levels needs a level or a range of levels from 1 to {} (\"3\", \"1-10\"), not \"{}\"",
                           kMaxLevel, text);
    if (a > b) return fmt::format("--levels \"{}\": the range runs from the lower level to the higher", text);
    // Written after both checks, so a refused text leaves the caller's range as it was.
    first = a;
    last = b;
    return {};
}

std::string ParseSetup(const std::string& text, SetupChoice& setup) {
    // Clears what an earlier parse left, since the deck below is appended to. The deck stays empty
    // for "new" and for dice without a slash.
    setup = SetupChoice{};
    setup.name = text;
    if (text == "campaign") {
        setup.campaign = true;
        return {};
    }
    if (text == "new") {
        setup.setup.dice = {game::kFirstDieFaceCount, 0, 0, 0, 0};
        return {};
    }
    const auto slash = text.find('/');
    if (std::string problem = ParseDice(text.substr(0, slash), setup.setup.dice); !problem.empty())
        return "--setup: " + problem;
    if (slash == std::string::npos) return {};
    // A slash with nothing after it yields one empty piece and is refused, so a default deck is
    // asked for by leaving the slash out. Spaces are kept as part of a card's name.
    for (const std::string& card : Split(text.substr(slash + 1), ',')) {
        if (card.empty())
            return fmt::format("--setup \"{}\": the deck after '/' is card names separated by commas, one of them empty",
                               text);
        setup.setup.deck.push_back(card);
    }
    return {};
}

std::string ParseBot(const std::string& text, BotSkill& bot) {
    if (text == "autoplay") bot = BotSkill::Autoplay;
    else if (text == "casual") bot = BotSkill::Casual;
    else return fmt::format("--bot needs \"autoplay\" or \"casual\", not \"{}\"", text);
    return {};
}

}  // namespace app
