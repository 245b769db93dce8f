// Stored expectations of whole runs. The other determinism tests compare two runs made by one
// build in one process, which cannot see a change that alters every run alike: a new standard
// library, a different iteration order, a reordered frame. These compare with values stored here.
//
// When one of them fails after a change that is meant to alter runs (new content, a balance change,
// a new dump field), check that the change explains it and store the value the failure prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "engine/core/Random.h"
#include "support/Session.h"

namespace {

/// FNV-1a, 64 bits: small, fixed and the same everywhere.
std::string Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

TEST(GoldenRunTest, TheGeneratorGivesItsStoredSequence) {
    engine::RandomGenerator random(2026);
    std::vector<std::uint32_t> raw;
    for (int i = 0; i < 4; ++i) raw.push_back(random.Next());
    EXPECT_EQ(raw, (std::vector<std::uint32_t>{942082305u, 3292560774u, 1773871898u, 4128273336u}));
    std::vector<int> die, wide;
    for (int i = 0; i < 8; ++i) die.push_back(random.Range(1, 7));
    for (int i = 0; i < 6; ++i) wide.push_back(random.Range(-1000000, 1000000));
    EXPECT_EQ(die, (std::vector<int>{6, 6, 1, 5, 3, 1, 6, 4}));
    EXPECT_EQ(wide, (std::vector<int>{-603718, 583129, 823430, -419241, 116500, -853931}));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(random.Range(-3.5f, 2.0f));
    EXPECT_EQ(floats, (std::vector<float>{0.807762027f, 0.688053608f, -1.83637881f, -0.0244163834f}));
}

TEST(GoldenRunTest, ABotPlayedLevelOneEndsInItsStoredDump) {
    auto session = testing_support::MakeSession(1);
    app::Autoplay bot(*session);
    std::ostringstream out;
    bot.Play(out, 3 * 60 * 60);
    session->Quit();
    const std::string dump = app::DumpText(session->engine());
    EXPECT_EQ(Fingerprint(out.str() + dump), "c037e2b9a66f41aa") << out.str();
}

TEST(GoldenRunTest, AScriptedBattleEndsInItsStoredDump) {
    auto session = testing_support::MakeSession(7);
    const auto& commands = app::ScriptCommands::Standard();
    const std::filesystem::path script = std::filesystem::path(DICESIEGE_TESTS_DIR) / "scenarios" / "play_by_finger.script";
    app::RunScript(*session, app::Script::Load(script.string(), commands), commands);
    session->Quit();
    EXPECT_EQ(Fingerprint(app::DumpText(session->engine())), "03dd8df9abd3da60");
}

}  // namespace
