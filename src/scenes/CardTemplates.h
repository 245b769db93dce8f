#pragma once
// CardTemplates: the card catalogue with its card templates, built once per content load from the
// records of cards.json and the unit templates (a spawn card's unit, a cannon card's ball). Each
// template's build function adds the card component of its kind with its constraint, its face of
// the template's colour over a dark frame, its two labels and its animator.
#include "content/CardsLoader.h"
#include "content/PaletteLoader.h"
#include "game/cards/CardDataList.h"
#include "scenes/UnitTemplates.h"

namespace scenes {

/// The catalogue in its authored order. Cards that share a template name and a front picture
/// share one template. The looks take their colours from `colors` (the palette's world colours).
game::CardDataList BuildCardDataList(const content::CardsContent& cards, const UnitTemplates& units,
                                     const content::WorldColors& colors);

}  // namespace scenes
