#pragma once
// What the attacks share: how many variants to run and from which seed, a generator whose
// sequence is the same everywhere, a watchdog that turns a hang into a failure naming the variant,
// and throwaway folders.
//
//   DICESIEGE_ATTACK_ROUNDS=N   variants to run (the suite runs a few hundred)
//   DICESIEGE_ATTACK_SEED=S     seed of the first variant (variant i uses seed S + i)
//
// A failure names the variant's seed and what it did, so DICESIEGE_ATTACK_SEED=<seed>
// DICESIEGE_ATTACK_ROUNDS=1 replays exactly that variant.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Printable.h"
#include "support/TempFiles.h"

namespace attack {

struct Budget {
    std::uint64_t firstSeed = 1;
    int rounds = 0;
};

/// The suite's budget, unless the environment asks for a longer (or another) run.
inline Budget BudgetFromEnvironment(int suiteRounds) {
    Budget budget{1, suiteRounds};
    if (const char* rounds = std::getenv("DICESIEGE_ATTACK_ROUNDS"); rounds && *rounds)
        budget.rounds = std::atoi(rounds);
    if (const char* seed = std::getenv("DICESIEGE_ATTACK_SEED"); seed && *seed)
        budget.firstSeed = std::strtoull(seed, nullptr, 10);
    return budget;
}

/// SplitMix64: small, and the same sequence on every machine and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// From 0 to n - 1 (n > 0).
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
    bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
    template <class Container>
    const auto& Pick(const Container& items) {
        return items[Below(std::size(items))];
    }

private:
    std::uint64_t _state;
};

/// Turns a variant that runs too long into a failure that names it: the alarm prints what the
/// variant was doing and ends the test process.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) : _seconds(seconds) {
        struct sigaction action {};
        action.sa_handler = [](int) {
            static const char prefix[] = "\nattack: a variant hung: ";
            [[maybe_unused]] ssize_t a = ::write(2, prefix, sizeof prefix - 1);
            [[maybe_unused]] ssize_t b = ::write(2, Current(), std::strlen(Current()));
            [[maybe_unused]] ssize_t c = ::write(2, "\n", 1);
            _exit(3);
        };
        sigaction(SIGALRM, &action, nullptr);
    }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Starts the count for a variant described by `what`.
    void Arm(const std::string& what) {
        std::strncpy(Current(), what.c_str(), kDescription - 1);
        alarm(_seconds);
    }

private:
    static constexpr size_t kDescription = 512;
    static char* Current() {
        static char description[kDescription] = {};
        return description;
    }
    unsigned _seconds;
};

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

/// Whether a message is one line a terminal shows as it is: nothing in it needs escaping.
inline bool Printable(const std::string& text) { return engine::Printable(text) == text; }

}  // namespace attack
