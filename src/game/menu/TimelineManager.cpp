#include "game/menu/TimelineManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/services/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/units/UnitsManager.h"
#include "game/util/GameSounds.h"

namespace game {

void TimelineManager::Init() {
    const auto& children = transform().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        wavesStepsImages.emplace_back((*child)->gameObject().GetComponent<engine::Image>());
    UpdateWavesColor();
}

void TimelineManager::UpdateWavesColor() {
    UnitsManager* units = UnitsManager::Instance();
    if (!units || !units->waveSettings) return;
    const int wave = units->waveSettings->wave;

    // The scene authors at least as many markers as the level has waves; a shorter row colours
    // what it has rather than reading past its end.
    for (int k = 0; k < wave && k < static_cast<int>(wavesStepsImages.size()); ++k)
        if (engine::Image* marker = wavesStepsImages[static_cast<size_t>(k)].get()) marker->color = wavesPlayedColor;

    if (newWavePopUpText) newWavePopUpText->text = BannerText(wave);
    if (!newWavePopUp) return;
    newWavePopUp->SetActive(true);
    engine::Audio::Play(sounds::kWaveBanner);
    // Each banner's hide fires at its own time: a wave that begins less than one animation after
    // the previous one has its banner hidden early by the previous call.
    engine::Engine::Current()
        .tweens()
        .DelayedCall(newWaveAnim.length,
                     [popUp = newWavePopUp] {
                         if (popUp) popUp->SetActive(false);
                     })
        .SetLink(gameObject());
}

std::string TimelineManager::BannerText(int wave) { return fmt::format("WAVE {}", wave); }

}  // namespace game
