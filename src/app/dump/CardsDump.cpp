// Dump sections of the cards: the deck manager's three piles (card names, in pile order) and the
// card spots (the card each holds, whether it is occupied, and its constraint label when shown).
#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WorlCardSpotController.h"

namespace app {

namespace {

/// A card by the name of its object (the deck names each one after its catalogue entry).
Json CardName(const game::CardRef& card) { return card ? Json(card->gameObject().name) : Json(nullptr); }

Json Names(const std::vector<game::CardRef>& pile) {
    Json names = Json::array();
    for (const game::CardRef& card : pile) names.push_back(CardName(card));
    return names;
}

Json SpotJson(const game::WorlCardSpotController& spot) {
    Json label = nullptr;
    if (spot.constraintText && spot.constraintText->gameObject().activeSelf()) label = spot.constraintText->text;
    return {{"name", spot.gameObject().name},
            {"linkedCard", CardName(spot.linkedCard)},
            {"isOccupied", spot.isOccupied()},
            {"constraintText", label}};
}

}  // namespace

void AddCardsSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        if (auto* deck = game::DeckManager::TryInstance())
            dump["DeckManager"] = {{"playerDeck", Names(deck->playerDeck)},
                                   {"deckRemaining", Names(deck->deckRemaining)},
                                   {"cardUsed", Names(deck->cardUsed)}};
    });
    sections.push_back([](Json& dump) {
        Json spots = Json::array();
        for (const auto* spot : engine::Engine::Current().world().FindAll<game::WorlCardSpotController>())
            spots.push_back(SpotJson(*spot));
        if (!spots.empty()) dump["WorlCardSpotController"] = spots;
    });
}

}  // namespace app
