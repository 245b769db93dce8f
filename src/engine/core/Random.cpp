/*
 * Maps raw 32-bit draws onto integer and float ranges and saves or restores the generator's
 * position. A counted state is replayed by reseeding and skipping the numbers already drawn. The
 * static Random calls forward to the current engine's two generators.
 */
#include "engine/core/Random.h"

#include <sstream>

#include "engine/core/Engine.h"

namespace engine {

int RandomGenerator::Range(int min, int max) {
    // An empty range returns before drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Widening before subtracting keeps a range wider than int from overflowing. With a span of
    // 10, a draw of 2147483648 gives offset 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without the bias of a modulo on small spans.
    auto offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float min, float max) {
    double unit = static_cast<double>(Next()) / 4294967295.0;  // [0, 1], both ends reachable
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

std::string RandomGenerator::SaveState() const {
    std::ostringstream out;
    if (_counted)
        out << "seed " << _seed << " drawn " << _drawn;
    else
        out << _engine;
    return out.str();
}

bool RandomGenerator::RestoreState(const std::string& state) {
    std::istringstream in(state);
    std::string seedWord, drawnWord;
    std::uint32_t seed = 0;
    std::uint64_t drawn = 0;
    if (in >> seedWord >> seed >> drawnWord >> drawn && seedWord == "seed" && drawnWord == "drawn") {
        in >> std::ws;
        if (!in.eof()) return false;  // more than one state: not what SaveState wrote
        // Seed zeroes the count and discard bypasses Next, so _drawn has to be set last.
        Seed(seed);
        _engine.discard(drawn);
        _drawn = drawn;
        return true;
    }
    // The failed parse left the stream's error flags set, and reading the library text needs them
    // cleared.
    in.clear();
    in.str(state);
    std::mt19937 restored;
    in >> restored;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    _engine = restored;
    _counted = false;
    return true;
}

int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
float Random::DecorationRange(float min, float max) { return Engine::Current().decorationRandom().Range(min, max); }

}  // namespace engine
