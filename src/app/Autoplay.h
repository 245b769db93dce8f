#pragma once
// Autoplay: a bot that plays the current level's battle to its end. It reads the game's state (the
// dice bar, the cards on the spots, the units) but acts only through the script's player roads, so
// everything it does is something a finger could have done, and a run stays a pure function of
// seed and save data.
//
// The policy, looked at every tenth of a second: every ready die is weighed against every face-up
// card that accepts it, and the best pair worth anything is played by a drag. Spawning is the
// steady play and counts double while enemies close in on the player's base; the cannon is worth
// its balls against the enemies there are, more when they bunch; the freeze is worth its seconds
// for each enemy at the base; a reroll is worth the roll it promises when the value is low. A die
// that no card wants waits for the cards to change.
//
// The casual skill plays like a player who is not paying much attention: it lets a ready die lie
// for a while before it plays it, and then plays it on any face-up card that takes it, chosen
// through the game's random generator (so a run stays a pure function of the seed).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class GameSession;

/// How well the bot plays.
enum class BotSkill {
    /// Every ready die at once on the card where it is worth most.
    Autoplay,
    /// Lets a ready die wait, then plays it on any card that takes it.
    Casual,
};

class Autoplay {
public:
    /// Twenty minutes of game time: far beyond any level, so a run that gets stuck still ends.
    static constexpr int kMaxFrames = 20 * 60 * 60;
    /// Frames between two looks at the board when nothing was played.
    static constexpr int kThinkFrames = 6;
    /// Seconds a die lies ready before the casual skill plays it.
    static constexpr double kCasualWaitSeconds = 2.0;

    enum class Result { Victory, Defeat, Unfinished };
    struct Outcome {
        Result result = Result::Unfinished;
        /// Frames and seconds of game time the bot ran, from its first frame.
        int frames = 0;
        double seconds = 0;
        /// Dice the bot played.
        int plays = 0;
    };
    /// A die of the bar (its index) to play on a card spot (its index), and what it is worth.
    struct Move {
        int die = 0;
        int spot = 0;
        float worth = 0;
    };

    explicit Autoplay(GameSession& session, BotSkill skill = BotSkill::Autoplay);

    /// Starts the session when needed, starts the battle from the menu when it is showing, and
    /// plays until the battle ends or `maxFrames` have run. Writes one line as each wave begins and
    /// one with the result.
    Outcome Play(std::ostream& out, int maxFrames = kMaxFrames);

    /// The best move now, or none when no ready die is worth playing on any card.
    std::optional<Move> ChooseMove() const;

private:
    /// The move of the bot's skill now, if any.
    std::optional<Move> NextMove();
    /// The casual skill's move: a die ready long enough on any card that takes it.
    std::optional<Move> ChooseCasualMove();
    /// Die and spot pairs that may be played now (the die ready, the card face up and staying).
    template <class Visit>
    void ForEachPlayable(Visit visit) const;
    /// Runs one line of the script's commands (a player road, or the menu's start control).
    void Do(const std::string& line);
    /// Runs the line; false when the control it presses is not offered now.
    bool TryDo(const std::string& line);
    bool BattleRunning() const;
    void StartBattleFromMenu();
    void ReportWave(std::ostream& out, int wave) const;

    GameSession& _session;
    BotSkill _skill;
    /// Since when each die has been ready (game seconds, by die index; negative while it is not).
    std::vector<double> _readySince;
    /// When a card was last played on each spot (game seconds, by spot index): for a moment its
    /// card is leaving and is not worth a die.
    std::vector<double> _playedAt;
};

/// Runs one line of the script's commands: a player road, taken as a finger would.
void RunPlayerRoad(GameSession& session, const std::string& line);

/// The --autoplay run: plays, prints, and returns the process exit code: 0 when the battle ended,
/// 1 when it had not ended after Autoplay::kMaxFrames, 2 when the scene offers the bot no road.
int RunAutoplay(GameSession& session, std::ostream& out, std::ostream& err);

const char* ToString(Autoplay::Result result);
const char* ToString(BotSkill skill);

}  // namespace app
