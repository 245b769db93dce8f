#pragma once
// TimelineManager: the battle progress display of the battle screen. A row of wave markers (one per
// wave, coloured once the battle has reached its wave), a wave banner that announces "WAVE " and the
// number whenever a wave begins, and a progress fill that the enemy wave routine keeps at the
// battle's completion rate (the game-over screen copies it).
//
// The markers are the direct children of this component's object, each with an Image; the last
// child marks wave 1 and the first child the last wave, so the scene lays them out in reverse child
// order. Markers are only ever coloured, never reset: a new battle comes with a new scene load.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// An authored animation: only its length is read (how long the wave banner stays).
struct AnimationClip {
    std::string name;
    /// Seconds of game time.
    float length = 0.0f;
};

class TimelineManager : public SingletonMono<TimelineManager> {
public:
    // --- set by the scene -------------------------------------------------------------------
    /// The colour of a reached wave's marker.
    engine::Color wavesPlayedColor;
    /// The wave banner and its text.
    engine::Ref<engine::GameObject> newWavePopUp;
    engine::Ref<engine::Text> newWavePopUpText;
    /// The banner's animation; its length is how long the banner stays.
    AnimationClip newWaveAnim;
    /// The battle's progress fill (0 to 1).
    engine::Ref<engine::Image> fillImage;

    /// Collects the markers (from the last child to the first, appended to those already held) and
    /// draws the first wave. Called as the wave data is reset at a battle start.
    void Init();
    /// Colours the markers of waves 1 to the current wave and announces the current wave on the
    /// banner, which hides again after the banner animation's length.
    void UpdateWavesColor();

    /// The markers: entry k is the marker of wave k + 1.
    const std::vector<engine::Ref<engine::Image>>& wavesSteps() const { return wavesStepsImages; }
    /// The banner's text for wave `wave`.
    static std::string BannerText(int wave);

private:
    std::vector<engine::Ref<engine::Image>> wavesStepsImages;
};

}  // namespace game
