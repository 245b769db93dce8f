#pragma once
// Campaign: the balancing bot. It plays battle after battle with the autoplay bot, from the level
// the save holds, and between two battles spends the coins in the shop the way a thrifty player
// would: again and again the cheapest purchase it can afford (a die's unlock or upgrade, or the
// chest's next card), until nothing is affordable. A won battle goes on to the next level, a lost
// one is retried. Like the autoplay bot it reads the game's state but acts only through the
// player's roads (`click` on the shop's buttons, the end screens' and the play control).
//
// It plays a player past both tutorials: a save that has not seen them done is marked so before
// the game starts ("FirstTimePlaying" 1, "NbTimesInMenu" 2), since only then does every battle
// start from the menu.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/PlayerSetup.h"

namespace app {

class GameSession;

class Campaign {
public:
    struct Battle {
        /// The level played (1 for the first of the catalogue).
        int level = 0;
        Autoplay::Result result = Autoplay::Result::Unfinished;
        /// The balance once the battle has ended.
        int coins = 0;
        /// What the shop sold before the battle.
        std::vector<std::string> bought;
        /// The dice and the deck the battle was played with.
        PlayerSetup owned;
    };

    explicit Campaign(GameSession& session);

    /// Plays `battles` battles, writing one line per battle and a last line with the level reached.
    /// With `untilLevel` set it stops sooner, after its first battle of that level.
    std::vector<Battle> Play(int battles, std::ostream& out, int untilLevel = 0);

private:
    /// Buys the cheapest affordable item until none is left; returns what it bought.
    std::vector<std::string> Shop();
    /// From an end screen to the next battle's menu: the next level after a win, else the same again.
    void LeaveEndScreen(Autoplay::Result result);

    GameSession& _session;
};

/// The --campaign run: returns the process exit code (0 done, 2 when the scene offers no road).
int RunCampaign(GameSession& session, int battles, std::ostream& out, std::ostream& err);

}  // namespace app
