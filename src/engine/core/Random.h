#pragma once
// Random: the one seeded generator of a run. Every random choice of the game goes through it, so a
// headless run is a pure function of its seed. Decorations draw from a second stream of the same
// seed, so that an interface animation never changes how a battle plays. The mapping to ranges is our own (the standard
// distributions differ between standard libraries), over std::mt19937, whose sequence is fixed.
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) : _engine(seed), _seed(seed) {}
    void Seed(std::uint32_t seed) {
        _engine.seed(seed);
        _seed = seed;
        _drawn = 0;
        _counted = true;
    }
    /// An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    std::uint32_t Next() {
        ++_drawn;
        return static_cast<std::uint32_t>(_engine());
    }
    /// The generator's whole state as text, and back: a replay carries on from where a run was.
    /// The text is the seed and the count of numbers drawn since ("seed 7 drawn 1234"), the same
    /// in every build: the standard library's own text of the generator differs between libraries
    /// (the browser build's and the desktop's), and a recording made in one must play in the
    /// other. Restore also reads that library text of this build (recordings kept before), and
    /// answers false, changing nothing, for a text that is no such state.
    std::string SaveState() const;
    bool RestoreState(const std::string& state);

private:
    std::mt19937 _engine;
    std::uint32_t _seed;
    std::uint64_t _drawn = 0;
    /// False once restored from the library's text, which says nothing of seed and count: the
    /// state is then saved in that text again.
    bool _counted = true;
};

/// The current engine's generator, with the game's spelling.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// A float in [min, max] from the decorations' own stream (Engine::decorationRandom).
    static float DecorationRange(float min, float max);
};

}  // namespace engine
