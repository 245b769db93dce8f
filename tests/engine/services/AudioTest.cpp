// The sound: what is played is kept in order, the player's switches silence sound and haptics, and
// every sound of the game is synthesized audible, within range and the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/services/SoundSynth.h"
#include "game/util/GameSounds.h"

namespace {

// Neither the empty name nor "blast" is recorded. What is played while the switch is off is
// dropped, not held back: turning it on again adds only "victory".
TEST(AudioTest, TheSwitchesSilenceSoundAndHaptics) {
    engine::Engine e;
    engine::Audio::Play("coinLanded");
    engine::Audio::Play("");
    e.audio().enabled = false;
    engine::Audio::Play("blast");
    e.audio().enabled = true;
    engine::Audio::Play("victory");
    EXPECT_EQ(e.audio().played(), (std::vector<std::string>{"coinLanded", "victory"}));

    // The cast to a reference throws std::bad_cast if the engine's haptics are of another type, so
    // the test fails here rather than reading a wrong object.
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(e.haptics());
    e.haptics().enabled = false;
    engine::Haptics::Play(engine::HapticPreset::Success);
    EXPECT_TRUE(haptics.played.empty());
}

TEST(AudioTest, EverySoundOfTheGameIsSynthesizedAudibleAndAlike) {
    const auto clips = game::sounds::Synthesize(22050);
    // A second, independent run is compared sample by sample with exact equality, so a recipe that
    // draws on unseeded randomness would fail.
    const auto again = game::sounds::Synthesize(22050);
    ASSERT_EQ(clips.size(), game::sounds::Recipes().size());
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        // At 22050 samples a second, the bounds below allow roughly 660 to 33075 samples.
        const float seconds = static_cast<float>(clip.samples.size()) / 22050.0f;
        EXPECT_GT(seconds, 0.03f);
        EXPECT_LT(seconds, 1.5f) << "an effect, not a tune";
        // The peak is taken over absolute values, since a wave may reach furthest on its negative
        // side.
        float loudest = 0;
        for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LE(loudest, 1.0f);
        EXPECT_LT(std::fabs(clip.samples.back()), 0.01f) << "it fades out instead of clicking";
        EXPECT_EQ(clip.samples, again.at(name).samples);
    }
    for (const char* authored : {"hit_sword", "hit_heavy"}) EXPECT_TRUE(clips.contains(authored)) << authored;
}

}  // namespace
