// The decorative behaviours at their times: the bounce's triangle wave, the smooth pulse's eased
// turn, the pop-in's random start with its sound, the particle effect's sound and missing parts,
// and the finger marker's flash.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/util/BouncingObject.h"
#include "game/util/MouseFollow.h"
#include "game/util/PlaySoundOnParticleEffect.h"
#include "game/util/ScaleWithEase.h"
#include "game/util/SmoothScalingObject.h"

namespace {

using engine::Vector3;

TEST(DecorativeTest, TheBounceIsATriangleWaveOverTwoSecondsAtSpeedOne) {
    struct Case {
        float time, speed, blend;
    };
    // The speed multiplies the time, so 0.5 s at speed 2 reads the wave at 1 s, its peak. At 2.5 s
    // the second period is half a second old, giving 0.5 again.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{1.5f, 1, 0.5f}, Case{2, 1, 0}, Case{2.5f, 1, 0.5f},
                          Case{0.5f, 2, 1}}) {
        EXPECT_FLOAT_EQ(game::BouncingObject::Blend(c.time, c.speed), c.blend) << c.time << " s at " << c.speed;
    }
    engine::Engine engine;
    auto& bounce = engine.world().CreateObject("Badge").AddComponent<game::BouncingObject>();
    bounce.minScale = {1, 1, 1};
    bounce.maxScale = {1.2f, 1.2f, 1.2f};
    for (int i = 0; i < 30; ++i) engine.Step();  // half a second
    // Ties the scale to the blend the component itself reports, so this check does not depend on
    // the exact frame time. At a blend of 0.5 the scale is 1 + 0.2 x 0.5 = 1.1.
    EXPECT_NEAR(bounce.transform().localScale().x, 1 + 0.2f * bounce.scaleLerp(), 1e-6f);
    EXPECT_NEAR(bounce.scaleLerp(), 0.5f, 1e-4f);
}

TEST(DecorativeTest, TheSmoothPulseEasesAndTurnsAtItsEnds) {
    EXPECT_FLOAT_EQ(game::SmoothScalingObject::SmoothStep(0.5f), 0.5f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. At 0.5 it meets the
    // straight line, so that value alone would not tell the two apart.
    EXPECT_FLOAT_EQ(game::SmoothScalingObject::SmoothStep(0.25f), 0.15625f);
    engine::Engine engine;
    auto& pulse = engine.world().CreateObject("Play").AddComponent<game::SmoothScalingObject>();
    // Stepped by hand rather than through the engine, so t advances by exactly the given time.
    pulse.Step(0.25f);
    EXPECT_FLOAT_EQ(pulse.transform().localScale().x, 1.15625f);
    // 0.25 + 1.0 would overshoot to 1.25. The excess is dropped, not reflected, which is why the
    // next half second ends at 0.5 and not at 0.25.
    pulse.Step(1.0f);
    EXPECT_FLOAT_EQ(pulse.t(), 1.0f) << "held at the top";
    pulse.Step(0.5f);
    EXPECT_FLOAT_EQ(pulse.t(), 0.5f) << "and on the way down";
}

TEST(DecorativeTest, APopInVanishesThenGrowsBackWithItsSoundWithinItsWait) {
    // Several seeds draw several waits, and the bounds below must hold for each of them.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        engine::EngineConfig config;
        config.seed = seed;
        engine::Engine engine(std::move(config));
        auto& object = engine.world().CreateObject("Slot");
        // A size other than 1 shows that the pop-in returns to the scale it found. It has to be
        // set before the first step, which already shrinks the object to zero.
        object.transform().SetLocalScale({2, 2, 2});
        auto& sound = object.AddComponent<engine::AudioSource>("pop");
        auto& pop = object.AddComponent<game::ScaleWithEase>();
        pop.audioSource = engine::Ref<engine::AudioSource>(&sound);
        pop.randomWait = 1;
        pop.duration = 0.5f;
        engine.Step();
        EXPECT_EQ(object.transform().localScale(), (Vector3{0, 0, 0}));
        int startFrame = -1;
        // 120 frames are 2 s, more than the longest wait of 1 s and the growth of 0.5 s together,
        // so the final size can be checked after the loop.
        for (int frame = 1; frame <= 120; ++frame) {
            engine.Step();
            if (startFrame < 0 && sound.playCount() == 1) startFrame = frame;
        }
        EXPECT_GE(startFrame, 1);
        // A wait of a full second takes 60 frames; the extra one allows for the frame in which the
        // wait is found to be over.
        EXPECT_LE(startFrame, 61) << "the pop-in starts within a second, its sound with it";
        EXPECT_EQ(sound.playCount(), 1);
        EXPECT_EQ(object.transform().localScale(), (Vector3{2, 2, 2})) << "back to its authored size";
    }
}

TEST(DecorativeTest, AParticleEffectPlaysOnlyWhenAskedAndWithItsSound) {
    engine::Engine engine;
    auto& object = engine.world().CreateObject("Burst");
    auto& effect = object.AddComponent<engine::ParticleEffect>();
    auto& sound = object.AddComponent<engine::AudioSource>("boom");
    auto& player = object.AddComponent<game::PlaySoundOnParticleEffect>();
    player.particleSystem = engine::Ref<engine::ParticleEffect>(&effect);
    player.audioSource = engine::Ref<engine::AudioSource>(&sound);
    // One frame lets the components start, so what follows shows that the effect stays still until
    // it is asked for.
    engine.Step();
    EXPECT_FALSE(effect.playOnStart);
    player.PlayParticleEffect();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(sound.playCount(), 1);

    // Neither reference is assigned, so the player has to report both parts and still survive the
    // call.
    auto& bare = engine.world().CreateObject("Bare").AddComponent<game::PlaySoundOnParticleEffect>();
    engine.Step();
    bare.PlayParticleEffect();  // nothing to play, nothing happens
    int errors = 0;
    for (const auto& line : engine.log().lines())
        errors += line.level == engine::LogLevel::Error && line.text.find("not assigned on Bare") != std::string::npos;
    EXPECT_EQ(errors, 2) << "both missing parts are named";
}

TEST(DecorativeTest, TheFingerMarkerFollowsAndFlashesAtEachPress) {
    engine::Engine engine;
    auto& canvas = engine.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& marker = engine.world().CreateObject("FingerMarker", &canvas.transform());
    marker.AddComponent<engine::RectTransform>();
    marker.AddComponent<game::MouseFollow>().onlyAppearOnClick = true;
    // Queued input takes effect in the next step, so the marker moves and flashes only once that
    // step has run.
    engine.input().QueuePointerDown(100, 200);
    engine.Step();
    EXPECT_EQ(marker.transform().position().x, 100);
    EXPECT_EQ(marker.transform().position().y, 200);
    EXPECT_FLOAT_EQ(marker.transform().localScale().x, 0.8f);
    engine.input().QueuePointerUp(100, 200);
    float at010 = 0, at0125 = 0;
    // Counting the press's own step, frame 5 is the sixth step, 0.1 s into the flash and still at
    // 0.8. Frame 6 is the seventh, about 0.117 s, when growth has begun. The flash ends at the
    // ninth step, 0.15 s, well before the loop does.
    for (int frame = 1; frame <= 12; ++frame) {  // 0.2 s
        engine.Step();
        if (frame == 5) at010 = marker.transform().localScale().x;
        if (frame == 6) at0125 = marker.transform().localScale().x;
    }
    EXPECT_FLOAT_EQ(at010, 0.8f) << "held for 0.1 s";
    EXPECT_GT(at0125, 0.8f) << "then growing to 1";
    EXPECT_EQ(marker.transform().localScale(), (Vector3{0, 0, 0})) << "hidden after 0.15 s";

    // A press during a flash starts a flash of its own: the last one's end does not hide it early.
    engine.input().QueuePointerDown(50, 60);
    engine.Step();
    // The release at frame 2 comes first so that the input at frame 4 is a new press. By frame 8
    // the second flash is five steps old, about 0.083 s, and must still be visible although the
    // first one's time is up.
    for (int frame = 1; frame <= 8; ++frame) {  // the first flash would end at frame 8
        if (frame == 2) engine.input().QueuePointerUp(50, 60);
        if (frame == 4) engine.input().QueuePointerDown(55, 60);
        engine.Step();
    }
    EXPECT_GT(marker.transform().localScale().x, 0.0f) << "still flashing for the second press";
    EXPECT_EQ(marker.transform().position().x, 55);
}

}  // namespace
