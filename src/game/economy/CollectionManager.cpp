#include "game/economy/CollectionManager.h"

#include <algorithm>

#include "game/flow/SaveUtils.h"

namespace game {

void CollectionManager::UpdateDeck() {
    const int owned = SaveUtils::GetNextCardId();
    // Only ever shown: a picture is never taken back, as a card once bought stays in the deck.
    const size_t shown = std::min(deckCards.size(), static_cast<size_t>(owned));
    for (size_t i = 0; i < shown; ++i)
        if (deckCards[i]) deckCards[i]->SetActive(true);
}

}  // namespace game
