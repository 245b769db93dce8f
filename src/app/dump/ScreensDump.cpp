// Dump sections of the screens: which of the four screens and of the named controls are shown, the
// end screens' texts, the battle progress display (the reached wave markers, the banner, the fill)
// and the menu's level bar.
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/UIManager.h"
#include "game/menu/ProgressBarUI.h"
#include "game/menu/TimelineManager.h"
#include "scenes/ScreensSetup.h"

namespace app {

namespace {

Json Shown(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    return object->activeInHierarchy();
}

Json FillOf(const engine::Ref<engine::Image>& image) {
    if (!image) return nullptr;
    return Readable(image->fillAmount());
}

/// Whether a button of that name is shown anywhere (one name may stand on several screens).
bool ControlShown(const engine::World& world, const std::string& name) {
    for (const engine::Button* button : world.FindAll<engine::Button>())
        if (button->gameObject().name == name && button->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void AddScreensSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* ui = game::UIManager::TryInstance();
        if (!ui) return;
        Json section = {{"GameUI", Shown(ui->GameUI)},
                        {"SuccesUI", Shown(ui->SuccesUI)},
                        {"GameOverUI", Shown(ui->GameOverUI)},
                        {"MenuUI", Shown(ui->MenuUI)}};
        for (const std::string& name : scenes::ScreenControlNames())
            section[name] = ControlShown(ui->gameObject().world(), name);
        section["textCoinsCollectedWin"] = TextOf(ui->textCoinsCollectedWin);
        section["textCoinsCollectedLose"] = TextOf(ui->textCoinsCollectedLose);
        section["completionRateText"] = TextOf(ui->completionRateText);
        section["textKillsWin"] = TextOf(ui->textKillsWin);
        section["textKillsLose"] = TextOf(ui->textKillsLose);
        section["fillImageProgressBar"] = FillOf(ui->fillImageProgressBar);
        dump["UIManager"] = section;
    });
    sections.push_back([](Json& dump) {
        auto* timeline = game::TimelineManager::TryInstance();
        if (!timeline) return;
        // Per marker, from wave 1 on: whether it shows the reached colour.
        Json reached = Json::array();
        for (const auto& marker : timeline->wavesSteps())
            reached.push_back(marker && marker->color == timeline->wavesPlayedColor);
        dump["TimelineManager"] = {{"wavesStepsReached", reached},
                                   {"newWavePopUp", Shown(timeline->newWavePopUp)},
                                   {"newWavePopUpText", TextOf(timeline->newWavePopUpText)},
                                   {"fillImage", FillOf(timeline->fillImage)}};
    });
    sections.push_back([](Json& dump) {
        if (!engine::Engine::HasCurrent()) return;
        auto bars = engine::Engine::Current().world().FindAll<game::ProgressBarUI>();
        if (bars.empty()) return;
        const game::ProgressBarUI& bar = *bars.front();
        dump["ProgressBarUI"] = {{"uiStartText", TextOf(bar.uiStartText)},
                                 {"uiEndText", TextOf(bar.uiEndText)},
                                 {"uiFillImage", FillOf(bar.uiFillImage)}};
    });
}

}  // namespace app
