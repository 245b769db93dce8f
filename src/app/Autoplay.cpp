#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/cards/CanonCard.h"
#include "game/cards/DeckManager.h"
#include "game/cards/FreezeUnitCard.h"
#include "game/cards/RerollCard.h"
#include "game/cards/SpawnUnitCard.h"
#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceStatus.h"
#include "game/dice/RessourceManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"
#include "game/units/IUnitController.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitsManager.h"

namespace app {

namespace {

using engine::Vector3;

/// Seconds after a play during which the spot's card is on its way out (its pause and its slide).
constexpr double kCardLeavingSeconds =
    game::WorlCardSpotController::kLeaveDelay + game::WorlCardSpotController::kSlideOutDuration + 0.05;
/// Frames the menu's start control gets to start the battle.
constexpr int kStartFrames = 10;
/// The controls a guided menu visit leads a player through before PLAY is free again, in the order
/// it asks for them: the first visit the shop's tab, the second die and the deck's tab; the second
/// visit the shop's tab and the card chest.
constexpr int kMenuStepFrames = 2;
const std::vector<const char*> kFirstVisitSteps = {"menuTab0", "dieShopButton1", "menuTab1"};
const std::vector<const char*> kSecondVisitSteps = {"menuTab0", "unlockButton"};

// What the policy weighs. Worth is counted in warriors: one spawned warrior is worth 1.
/// Enemies closer to the player's base than this share of the distance between the bases are
/// closing in; closer than the second share they are attacking it.
constexpr float kApproachShare = 0.5f;
constexpr float kAttackShare = 0.2f;
/// A spawn while enemies close in counts this much more.
constexpr float kSpawnUrgency = 2.0f;
/// The cannon's splash reaches this far (world units): enemies this close together bunch.
constexpr float kSplashReach = 3.0f;
constexpr float kCannonPerBall = 1.0f;
constexpr float kCannonPerNeighbour = 0.5f;
/// A second of freeze on one attacking enemy.
constexpr float kFreezePerEnemySecond = 0.75f;
/// A reroll is worth this share of the roll it promises.
constexpr float kRerollShare = 0.9f;

float Distance2D(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

/// What the bot sees of the battlefield.
struct Board {
    int enemies = 0;
    /// Enemies closing in on the player's base, and those attacking it.
    int approaching = 0;
    int attacking = 0;
    /// The most enemies around one enemy within the cannon's splash.
    int bunch = 0;

    static Board Look() {
        Board board;
        auto* units = game::UnitsManager::TryInstance();
        if (!units) return board;
        std::vector<Vector3> enemies;
        for (const game::IUnitRef& unit : units->enemyUnits)
            if (unit) enemies.push_back(unit->transform().position());
        board.enemies = static_cast<int>(enemies.size());
        if (units->myBase && units->enemyBase) {
            const Vector3 home = units->myBase->transform().position();
            const float span = Distance2D(home, units->enemyBase->transform().position());
            for (const Vector3& e : enemies) {
                const float d = Distance2D(e, home);
                if (d < span * kApproachShare) ++board.approaching;
                if (d < span * kAttackShare) ++board.attacking;
            }
        }
        for (const Vector3& e : enemies) {
            int around = 0;
            for (const Vector3& other : enemies)
                if (&other != &e && Distance2D(e, other) < kSplashReach) ++around;
            board.bunch = std::max(board.bunch, around);
        }
        return board;
    }
};

/// The lowest value a roll of the die may give now, as the dice bar rolls it.
int RollMinimum(const game::DiceController& die) {
    return game::DiceController::RollMinimum(die.firstShotOfDie(), game::SaveUtils::GetFirstTimePlaying(),
                                             game::SaveUtils::GetNbOfRoll());
}

/// What playing `die` on `card` is worth on `board`.
float Worth(const game::DiceController& die, const game::CardController& card, const Board& board) {
    const int value = die.value;
    if (auto* spawn = dynamic_cast<const game::SpawnUnitCard*>(&card)) {
        const int count = spawn->numberOverride != 0 ? spawn->numberOverride : value;
        return static_cast<float>(count) * (board.approaching > 0 ? kSpawnUrgency : 1.0f);
    }
    if (dynamic_cast<const game::CanonCard*>(&card)) {
        if (board.enemies == 0) return 0.0f;
        const int hits = std::min(value, board.enemies);
        return static_cast<float>(hits) * (kCannonPerBall + kCannonPerNeighbour * static_cast<float>(board.bunch));
    }
    if (dynamic_cast<const game::FreezeUnitCard*>(&card))
        return static_cast<float>(value * board.attacking) * kFreezePerEnemySecond;
    if (dynamic_cast<const game::RerollCard*>(&card)) {
        const int faces = die.diceStatus ? die.diceStatus->maxValue : value;
        const float promised = static_cast<float>(RollMinimum(die) + faces) / 2.0f;
        return static_cast<float>(value) < promised - 1.0f ? promised * kRerollShare : 0.0f;
    }
    return 0.0f;
}

game::MainSceneManager* Root() {
    return dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance());
}

}  // namespace

const char* ToString(Autoplay::Result result) {
    switch (result) {
        case Autoplay::Result::Victory: return "victory";
        case Autoplay::Result::Defeat: return "defeat";
        case Autoplay::Result::Unfinished: return "unfinished";
    }
    return "unfinished";
}

const char* ToString(BotSkill skill) { return skill == BotSkill::Casual ? "casual" : "autoplay"; }

Autoplay::Autoplay(GameSession& session, BotSkill skill) : _session(session), _skill(skill) {}

void RunPlayerRoad(GameSession& session, const std::string& line) {
    const ScriptCommands& commands = ScriptCommands::Standard();
    RunScript(session, Script::Parse(line, "autoplay", commands), commands);
}

void Autoplay::Do(const std::string& line) { RunPlayerRoad(_session, line); }

bool Autoplay::BattleRunning() const {
    auto* root = Root();
    auto* bar = game::RessourceManager::TryInstance();
    if (!root || !root->gameHasStarted || !bar) return false;
    return std::any_of(bar->dices.begin(), bar->dices.end(),
                       [](const auto& die) { return die && die->gameObject().activeInHierarchy(); });
}

bool Autoplay::TryDo(const std::string& line) {
    try {
        Do(line);
        return true;
    } catch (const ScriptError&) {
        return false;  // the control is not there to be pressed now
    }
}

void Autoplay::StartBattleFromMenu() {
    if (!ScriptCommands::Standard().Find("click")) return;
    // A guided menu visit keeps PLAY locked until its steps are taken: the bot takes them as a
    // player would, skipping what is not offered (a purchase the coins do not reach).
    bool pressed = false;
    const bool firstVisit = game::SaveUtils::GetNbTimesInMenu() == 0;
    for (const char* step : firstVisit ? kFirstVisitSteps : kSecondVisitSteps) {
        if ((pressed = TryDo("click playButton"))) break;
        TryDo(fmt::format("click {}", step));
        _session.RunFrames(kMenuStepFrames);  // the click lands, the guidance moves on
    }
    if (!pressed) Do("click playButton");  // still locked: the script error names why
    _session.RunFrames(kStartFrames);
}

template <class Visit>
void Autoplay::ForEachPlayable(Visit visit) const {
    auto* bar = game::RessourceManager::TryInstance();
    auto* deck = game::DeckManager::TryInstance();
    if (!bar || !deck) return;
    const double now = _session.engine().clock().time();
    for (size_t d = 0; d < bar->dices.size(); ++d) {
        const game::DiceController* die = bar->dices[d].get();
        if (!die || !die->ready || !die->gameObject().activeInHierarchy()) continue;
        for (size_t s = 0; s < deck->worldCardPosition.size(); ++s) {
            const game::WorlCardSpotController* spot = deck->worldCardPosition[s].get();
            if (!spot || !game::TouchManager::CanPlay(*die, *spot) || !spot->linkedCard->revealed) continue;
            if (s < _playedAt.size() && now - _playedAt[s] < kCardLeavingSeconds) continue;
            visit(static_cast<int>(d), *die, static_cast<int>(s), *spot->linkedCard);
        }
    }
}

std::optional<Autoplay::Move> Autoplay::ChooseMove() const {
    const Board board = Board::Look();
    std::optional<Move> best;
    ForEachPlayable([&](int d, const game::DiceController& die, int s, const game::CardController& card) {
        const float worth = Worth(die, card, board);
        if (worth > 0.0f && (!best || worth > best->worth)) best = Move{d, s, worth};
    });
    return best;
}

std::optional<Autoplay::Move> Autoplay::ChooseCasualMove() {
    auto* bar = game::RessourceManager::TryInstance();
    if (!bar) return std::nullopt;
    const double now = _session.engine().clock().time();
    _readySince.resize(bar->dices.size(), -1.0);
    for (size_t d = 0; d < bar->dices.size(); ++d) {
        const game::DiceController* die = bar->dices[d].get();
        const bool ready = die && die->ready && die->gameObject().activeInHierarchy();
        if (!ready) _readySince[d] = -1.0;
        else if (_readySince[d] < 0) _readySince[d] = now;
    }
    std::vector<Move> moves;
    ForEachPlayable([&](int d, const game::DiceController&, int s, const game::CardController&) {
        if (now - _readySince[static_cast<size_t>(d)] >= kCasualWaitSeconds) moves.push_back(Move{d, s, 1.0f});
    });
    if (moves.empty()) return std::nullopt;
    return moves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(moves.size())))];
}

std::optional<Autoplay::Move> Autoplay::NextMove() {
    return _skill == BotSkill::Casual ? ChooseCasualMove() : ChooseMove();
}

void Autoplay::ReportWave(std::ostream& out, int wave) const {
    auto* units = game::UnitsManager::TryInstance();
    const int waves = units && units->waveSettings ? static_cast<int>(units->waveSettings->enemyWaves.size()) : 0;
    const auto* base = units ? units->myBase.get() : nullptr;
    out << fmt::format("wave {} of {} begins at {:.1f} s: base {}/{}, {} enemies killed\n", wave, waves,
                       _session.engine().clock().time(), base ? base->healthAmount() : 0,
                       base ? base->totalHealth() : 0, units ? units->totalEnemiesKilled : 0);
}

Autoplay::Outcome Autoplay::Play(std::ostream& out, int maxFrames) {
    if (!_session.started()) _session.Start();
    const auto firstFrame = _session.engine().clock().frameCount();
    const double firstTime = _session.engine().clock().time();
    Outcome outcome;
    auto ran = [&] { return static_cast<int>(_session.engine().clock().frameCount() - firstFrame); };

    _session.RunFrames(1);
    if (!BattleRunning()) StartBattleFromMenu();

    int reportedWave = 0;
    bool battleSeen = false;
    while (ran() < maxFrames) {
        if (BattleRunning()) {
            battleSeen = true;
        } else if (battleSeen) {
            break;  // the battle has ended
        }
        if (auto* units = game::UnitsManager::TryInstance(); units && units->waveSettings && battleSeen) {
            if (units->waveSettings->wave != reportedWave) {
                reportedWave = units->waveSettings->wave;
                ReportWave(out, reportedWave);
            }
        }
        if (auto move = NextMove()) {
            Do(fmt::format("drag die {} to spot {}", move->die, move->spot));
            if (_playedAt.size() <= static_cast<size_t>(move->spot)) _playedAt.resize(static_cast<size_t>(move->spot) + 1, -1e9);
            _playedAt[static_cast<size_t>(move->spot)] = _session.engine().clock().time();
            ++outcome.plays;
        } else {
            _session.RunFrames(kThinkFrames);
        }
    }

    outcome.frames = ran();
    outcome.seconds = _session.engine().clock().time() - firstTime;
    if (auto* root = Root(); root && battleSeen && !BattleRunning())
        outcome.result = root->isVictory ? Result::Victory : Result::Defeat;
    auto* units = game::UnitsManager::TryInstance();
    out << fmt::format("{} after {:.1f} s of game time: {} dice played, {} enemies killed\n", ToString(outcome.result),
                       outcome.seconds, outcome.plays, units ? units->totalEnemiesKilled : 0);
    return outcome;
}

int RunAutoplay(GameSession& session, std::ostream& out, std::ostream& err) {
    Autoplay bot(session);
    try {
        return bot.Play(out).result == Autoplay::Result::Unfinished ? 1 : 0;
    } catch (const std::exception& e) {
        // A road the scene cannot take (no dice bar, no camera): the bot cannot play this scene.
        err << "dicesiege: the bot cannot play: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace app
