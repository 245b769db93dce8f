#pragma once
// DeckManager: the player's deck in the battle scene. When the scene loads it reads the saved deck
// (one string of card names joined by ':') and creates one card object per name; at a battle start
// it puts the whole deck in the draw pile and deals up to four cards onto the spots, 0.2 s apart;
// whenever a spot frees up it deals a random card of the draw pile, which is refilled from the used
// pile once empty.
//
// Promises:
// - Every card object is in playerDeck for the whole scene, and during a battle in exactly one of
//   the draw pile (deckRemaining), a spot (its linkedCard, exit included) or the used pile
//   (cardUsed). A card drawn while no spot is free stays in the draw pile.
// - A saved deck with empty pieces or names the catalogue does not hold loads every card it can and
//   logs each piece it skips; it never crashes and reading never rewrites it. A saved deck none of
//   whose pieces names a card plays with the catalogue's first card (in memory only). Only a value
//   that is not text at all (it cannot name cards) gives way, like an absent one, to the saved
//   first-time deck.
// - A battle stop stops the dealing and takes the cards off the spots, so the next battle of the
//   same scene starts from a clean field.
// - All random choices go through engine::Random.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/cards/CardController.h"
#include "game/cards/CardDataList.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/flow/SingletonMono.h"

namespace game {

using CardRef = engine::Ref<CardController>;

class DeckManager : public SingletonMono<DeckManager> {
public:
    /// The most cards a battle start deals, and the seconds between two of them.
    static constexpr int kFirstCards = 4;
    static constexpr float kDealInterval = 0.2f;
    /// Between two names of the saved deck.
    static constexpr char kSeparator = ':';

    /// The card objects of the player's deck, in saved order.
    std::vector<CardRef> playerDeck;
    /// The card spots, in the order they are filled.
    std::vector<engine::Ref<WorlCardSpotController>> worldCardPosition;
    /// Parent of every card object; where cards wait while off the field.
    engine::Ref<engine::GameObject> cardSpawnPoint;
    /// The draw pile and the used pile.
    std::vector<CardRef> deckRemaining;
    std::vector<CardRef> cardUsed;

    /// Scene start: creates the card objects of the saved deck (saving the first-time deck when
    /// none is saved yet).
    void LoadDeck();
    /// Saves and returns the first-time deck: the catalogue's first card.
    std::string LoadFirstTimeDeck();
    /// Between battles: appends a catalogue card to the saved deck and creates its object; the
    /// draw pile is untouched. A name the catalogue does not hold changes nothing.
    void AddCardToDeck(const std::string& cardName);
    /// Battle start: the whole deck into the draw pile, then the first cards are dealt.
    void Init();
    /// Deals min(deck size, 4) cards, 0.2 s apart.
    engine::Routine DrawFirstCards();
    /// Deals one random card of the draw pile onto the first free spot.
    void DrawCard();
    /// A card has left its spot.
    void SendCardToUsed(CardController& card);
    /// Battle stop: no more dealing; the used pile and the cards on the spots go back to the draw pile.
    void ResetDeck();

    /// The pieces of a saved deck: split at every ':', empty pieces included ("" gives one piece).
    static std::vector<std::string> SplitDeck(std::string_view saved);

private:
    /// Creates the card object of a catalogue entry under cardSpawnPoint and appends it to the deck.
    void CreateCard(const Card& card);
    /// The saved deck text; logs and reads as absent when the save holds another type there.
    static std::string ReadSavedDeck();

    std::shared_ptr<const CardDataList> cardData;
};

}  // namespace game
