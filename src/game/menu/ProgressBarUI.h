#pragma once
// ProgressBarUI: the level bar of the menu: the current level's number at its start, the next
// level's at its end, and a fill that starts empty.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressBarUI : public engine::Component {
public:
    // --- set by the scene -------------------------------------------------------------------
    engine::Ref<engine::Image> uiFillImage;
    engine::Ref<engine::Text> uiStartText;
    engine::Ref<engine::Text> uiEndText;
    /// Authored with the bar; no operation reads them.
    engine::Vector3 endLinePosition;
    float fullDistance = 0.0f;

    /// Empty fill; the texts of GameManager's current level (counted from 0, as saved).
    void OnStart() override;
    /// `level` at the start, `level` + 1 at the end, in decimal.
    void SetLevelTexts(int level);

private:
    void UpdateProgressFill(float value);
};

}  // namespace game
