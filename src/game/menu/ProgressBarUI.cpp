#include "game/menu/ProgressBarUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace game {

void ProgressBarUI::OnStart() {
    UpdateProgressFill(0.0f);
    if (GameManager* gm = GameManager::Instance()) SetLevelTexts(gm->_currentLevel);
}

void ProgressBarUI::SetLevelTexts(int level) {
    if (uiStartText) uiStartText->text = fmt::format("{}", level);
    // Widened, so that a damaged save's largest counter still shows the number after it.
    if (uiEndText) uiEndText->text = fmt::format("{}", static_cast<long long>(level) + 1);
}

void ProgressBarUI::UpdateProgressFill(float value) {
    if (uiFillImage) uiFillImage->SetFillAmount(value);
}

}  // namespace game
