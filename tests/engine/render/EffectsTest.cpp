// Materials and their blend, the renderer's own material instance, particle effects and audio
// sources.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/services/AudioSource.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Checks that materials blend property by property, that a renderer changes only its own copy, and
// that effects and audio sources count the plays that really start. Skin and Flash are the two
// ends of the blends, sharing some properties and each having one the other lacks. The component
// tests attach to one object and advance time with Steps, where 30 steps make half a second.
Material Skin() {
    Material m;
    m.name = "skin";
    m.color = {0.2f, 0.4f, 0.6f, 1.0f};
    m.SetFloat("_Glow", 0.0f);
    m.SetFloat("_Rim", 0.5f);
    m.SetColor("_Emission", {0, 0, 0, 1});
    return m;
}

// Shares _Glow and _Emission with Skin, while _Only is found here alone and _Rim only there, so a
// blend meets both shared and one-sided properties.
Material Flash() {
    Material m;
    m.name = "flash";
    m.color = {1.0f, 1.0f, 1.0f, 0.5f};
    m.SetFloat("_Glow", 3.0f);
    m.SetFloat("_Only", 9.0f);
    m.SetColor("_Emission", {1, 0.5f, 0.25f, 1});
    return m;
}

TEST(MaterialTest, ABlendInterpolatesEveryColourAndNumberAndHitsBothEndsExactly) {
    const Material a = Skin(), b = Flash();
    struct Case {
        float t;
        Color color;
        float glow;
        Color emission;
    };
    // Halfway, red is (0.2 + 1) / 2 = 0.6, alpha (1 + 0.5) / 2 = 0.75 and _Glow (0 + 3) / 2 = 1.5.
    const Case cases[] = {
        {0.0f, a.color, 0.0f, {0, 0, 0, 1}},
        {0.5f, {0.6f, 0.7f, 0.8f, 0.75f}, 1.5f, {0.5f, 0.25f, 0.125f, 1}},
        {1.0f, b.color, 3.0f, {1, 0.5f, 0.25f, 1}},
        {7.0f, b.color, 3.0f, {1, 0.5f, 0.25f, 1}},  // clamped
    };
    for (const Case& c : cases) {
        Material m = Material::Lerp(a, b, c.t);
        EXPECT_NEAR(m.color.r, c.color.r, 1e-6f) << c.t;
        EXPECT_NEAR(m.color.g, c.color.g, 1e-6f) << c.t;
        EXPECT_NEAR(m.color.b, c.color.b, 1e-6f) << c.t;
        EXPECT_NEAR(m.color.a, c.color.a, 1e-6f) << c.t;
        // The getters return an optional, so the dereference relies on the blend having kept the
        // property.
        EXPECT_NEAR(*m.GetFloat("_Glow"), c.glow, 1e-6f) << c.t;
        EXPECT_NEAR(m.GetColor("_Emission")->g, c.emission.g, 1e-6f) << c.t;
        // A property only one side has keeps its value; the blend keeps the first material's name.
        EXPECT_EQ(*m.GetFloat("_Rim"), 0.5f) << c.t;
        EXPECT_EQ(*m.GetFloat("_Only"), 9.0f) << c.t;
        EXPECT_EQ(m.name, "skin") << c.t;
    }
    Material end = Material::Lerp(a, b, 1.0f);
    EXPECT_EQ(end.color, b.color) << "exactly the target, not a rounding away from it";
    EXPECT_FALSE(end.GetFloat("_Missing").has_value());
}

class EffectsTest : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    Engine engine;
    // Must stay below engine, as members are initialised in order and this one creates its object
    // in that engine's world.
    GameObject& object = engine.world().CreateObject("o");
};

TEST_F(EffectsTest, ARendererOwnsItsMaterialInstanceAndTweensItsColour) {
    Material authored = Skin();
    Renderer& renderer = object.AddComponent<Renderer>(authored);
    renderer.material().SetFloat("_Glow", 2.0f);
    EXPECT_EQ(*authored.GetFloat("_Glow"), 0.0f) << "the authored material is untouched";
    // Replaces the 2.0 set above: the blend is computed from the two given materials, not from
    // what the renderer held.
    renderer.BlendMaterials(Skin(), Flash(), 0.5f);
    EXPECT_NEAR(*renderer.material().GetFloat("_Glow"), 1.5f, 1e-6f);
    renderer.SetMaterial(authored);
    EXPECT_EQ(renderer.material(), authored);

    const Color white{1, 1, 1, 1};
    int done = 0;
    // The callback writes to a local by reference, so the tween has to finish within this test.
    renderer.TweenColor(white, 0.5f).OnComplete([&] { ++done; });
    Steps(30);
    EXPECT_EQ(renderer.color(), white);
    EXPECT_EQ(done, 1);
    renderer.TweenColor({0, 0, 0, 1}, 0.5f);
    // Only 5 of the tween's 30 steps, so the renderer is destroyed while its colour is still
    // changing; the 40 steps after that run past the tween's end.
    Steps(5);
    Destroy(renderer);
    Steps(40);  // the tween outlives the renderer on a living object and must not touch it
    EXPECT_EQ(object.GetComponent<Renderer>(), nullptr);
}

TEST_F(EffectsTest, AParticleEffectPlaysForItsDurationAndOnlyWhileActive) {
    auto& fx = object.AddComponent<ParticleEffect>();
    EXPECT_TRUE(fx.isPlaying()) << "plays on start by default";
    EXPECT_EQ(fx.playCount(), 1);
    fx.duration = 0.5f;
    // Restarts an effect that is already playing, so the new duration counts from here and the
    // play count goes from 1 to 2.
    fx.Play();
    // 29 steps are about 0.483 seconds, just short of the 0.5; the next step reaches it.
    Steps(29);
    EXPECT_TRUE(fx.isPlaying());
    Steps(1);
    EXPECT_FALSE(fx.isPlaying()) << "stops by itself after its duration";
    EXPECT_EQ(fx.playCount(), 2);

    fx.duration = 0;  // plays until stopped
    fx.Play();
    Steps(600);
    EXPECT_TRUE(fx.isPlaying());
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());

    object.SetActive(false);
    // A refused play is not counted, so the count stays at the 3 reached by the endless play
    // above.
    fx.Play();
    EXPECT_FALSE(fx.isPlaying()) << "an inactive effect cannot play";
    EXPECT_EQ(fx.playCount(), 3);
    object.SetActive(true);
    EXPECT_TRUE(fx.isPlaying()) << "showing the object plays it again";
    // The flag also governs replaying when the object is shown again, so the count stays at 4, the
    // last play being the reactivation above.
    fx.playOnStart = false;
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(fx.playCount(), 4);
}

TEST_F(EffectsTest, AnAudioSourceRecordsEachPlayOfItsClip) {
    auto& source = object.AddComponent<AudioSource>("hit");
    EXPECT_EQ(source.playCount(), 0);
    EXPECT_EQ(source.lastPlayedClip(), "");
    source.Play();
    // Changing the clip plays nothing by itself; the next Play picks up the new name.
    source.clip = "pop";
    source.Play();
    EXPECT_EQ(source.playCount(), 2);
    EXPECT_EQ(source.lastPlayedClip(), "pop");
    object.SetActive(false);
    source.Play();
    EXPECT_EQ(source.playCount(), 2) << "an inactive source does not play";
}

}  // namespace
