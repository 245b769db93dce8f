#include "game/cards/DeckManager.h"

#include <algorithm>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveUtils.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

bool Contains(const std::vector<CardRef>& pile, const CardController& card) {
    return std::any_of(pile.begin(), pile.end(), [&](const CardRef& c) { return c.get() == &card; });
}

/// Card objects are never destroyed during a scene, but a pile must not hand out one that was.
void DropDead(std::vector<CardRef>& pile) {
    std::erase_if(pile, [](const CardRef& c) { return !c; });
}

}  // namespace

std::vector<std::string> DeckManager::SplitDeck(std::string_view saved) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (size_t at = saved.find(kSeparator); at != std::string_view::npos; at = saved.find(kSeparator, begin)) {
        pieces.emplace_back(saved.substr(begin, at - begin));
        begin = at + 1;
    }
    pieces.emplace_back(saved.substr(begin));
    return pieces;
}

std::string DeckManager::ReadSavedDeck() {
    const auto stored = engine::Engine::Current().prefs().Get(SaveKeys::DeckParsed);
    if (!stored) return {};
    if (const auto* text = std::get_if<std::string>(&*stored)) return *text;
    // Only text can name cards; the first-time deck takes the place of a value of another type.
    engine::Log::Error(fmt::format("Saved deck \"{}\" holds a number, not card names; starting from the first card",
                                   SaveKeys::DeckParsed));
    return {};
}

void DeckManager::LoadDeck() {
    GameManager* gm = GameManager::Instance();
    cardData = gm ? gm->_cardData : nullptr;
    if (!cardData) {
        engine::Log::Error("DeckManager: no card catalogue; the deck stays empty");
        return;
    }

    std::string saved = ReadSavedDeck();
    if (saved.empty()) saved = LoadFirstTimeDeck();
    if (saved.empty()) return;  // an empty catalogue has no first-time deck either

    const std::vector<std::string> pieces = SplitDeck(saved);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const Card* card = piece.empty() ? nullptr : cardData->GetCardByName(piece);
        if (card) {
            CreateCard(*card);
            continue;
        }
        // The piece is shown as an error line shows saved text: escaped and cut, whatever it holds.
        const std::string what = piece.empty() ? "is empty"
                                               : fmt::format("({}) names no card of the catalogue",
                                                             engine::Shown(engine::PrefValue(piece)));
        engine::Log::Error(fmt::format("Saved deck \"{}\": piece {} of {} {}; skipped", SaveKeys::DeckParsed, i + 1,
                                       pieces.size(), what));
    }

    // A deck that names no card at all would leave every battle without a card to play. The save
    // keeps its text (nothing is lost); this scene plays with the first-time card.
    if (playerDeck.empty() && !cardData->cards.empty()) {
        engine::Log::Error(fmt::format("Saved deck \"{}\" names no card; this battle plays with \"{}\"",
                                       SaveKeys::DeckParsed, cardData->cards.front().name));
        CreateCard(cardData->cards.front());
    }
}

std::string DeckManager::LoadFirstTimeDeck() {
    if (!cardData || cardData->cards.empty()) {
        engine::Log::Error("DeckManager: the card catalogue is empty; no first-time deck");
        return {};
    }
    const std::string& first = cardData->cards.front().name;
    engine::Prefs::SetString(SaveKeys::DeckParsed, first);
    return first;
}

void DeckManager::AddCardToDeck(const std::string& cardName) {
    const std::string saved = ReadSavedDeck();
    const Card* card = cardData ? cardData->GetCardByName(cardName) : nullptr;
    if (!card) return;
    // No separator before the first name, so that the saved text never starts with an empty piece.
    engine::Prefs::SetString(SaveKeys::DeckParsed, saved.empty() ? card->name : saved + kSeparator + card->name);
    CreateCard(*card);
}

void DeckManager::CreateCard(const Card& card) {
    if (!card.cardTemplate) {
        engine::Log::Error(fmt::format("DeckManager: card \"{}\" has no template", card.name));
        return;
    }
    engine::Transform* parent = cardSpawnPoint ? &cardSpawnPoint->transform() : nullptr;
    engine::GameObject& object = engine::Instantiate(*card.cardTemplate, parent);
    // The object carries the catalogue name: the piles and the state dump show cards by it.
    object.name = card.name;
    if (auto* controller = object.GetComponent<CardController>()) {
        playerDeck.emplace_back(controller);
        return;
    }
    engine::Log::Error(fmt::format("DeckManager: the template of card \"{}\" holds no card", card.name));
    engine::Destroy(object);
}

void DeckManager::Init() {
    Analytics::LevelStart.Raise();
    // A battle that starts again within the scene starts from a clean field, so that every card
    // lies in exactly one place: the whole deck goes into the draw pile.
    ResetDeck();
    deckRemaining.clear();
    cardUsed.clear();
    for (const CardRef& card : playerDeck)
        if (card) deckRemaining.push_back(card);
    StartRoutine(DrawFirstCards());
}

engine::Routine DeckManager::DrawFirstCards() {
    const int count = std::min(static_cast<int>(playerDeck.size()), kFirstCards);
    for (int i = 0; i < count; ++i) {
        DrawCard();
        co_await engine::WaitForSeconds{kDealInterval};
    }
}

void DeckManager::DrawCard() {
    DropDead(deckRemaining);
    DropDead(cardUsed);
    if (deckRemaining.empty()) {
        deckRemaining = cardUsed;
        cardUsed.clear();
    }
    if (deckRemaining.empty()) return;  // every card lies on a spot

    // No shuffle: each deal draws at random from what is left.
    const int index = engine::Random::Range(0, static_cast<int>(deckRemaining.size()));
    for (const auto& spot : worldCardPosition) {
        if (!spot || spot->isOccupied()) continue;
        CardRef card = deckRemaining[static_cast<size_t>(index)];
        deckRemaining.erase(deckRemaining.begin() + index);
        spot->SetCard(*card);
        spot->ShowCard();
        return;
    }
    // No free spot: the card stays in the draw pile rather than vanish from every pile.
}

void DeckManager::SendCardToUsed(CardController& card) {
    // A card reaches the used pile once per trip through a spot.
    if (Contains(cardUsed, card)) return;
    std::erase_if(deckRemaining, [&](const CardRef& c) { return c.get() == &card; });
    cardUsed.emplace_back(card);
}

void DeckManager::ResetDeck() {
    StopAllRoutines();  // an unfinished first deal deals no more
    deckRemaining.insert(deckRemaining.end(), cardUsed.begin(), cardUsed.end());
    cardUsed.clear();
    // The cards on the spots come back too: left there, the next battle would deal them again
    // while they still lie on the field.
    const engine::Vector3 parking = cardSpawnPoint ? cardSpawnPoint->transform().position() : engine::Vector3{};
    for (const auto& spot : worldCardPosition) {
        if (!spot) continue;
        if (CardRef card = spot->TakeCardBack(parking)) {
            if (!Contains(deckRemaining, *card)) deckRemaining.push_back(card);
        }
    }
}

}  // namespace game
