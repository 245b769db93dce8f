#pragma once
// CollectionManager: the deck view of the menu, one picture per catalogue card in catalogue order,
// shown once the card is owned. The chest sells the catalogue in order, so the owned cards are the
// entries before the saved "nextCardId".
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace game {

class CollectionManager : public SingletonMono<CollectionManager> {
public:
    /// Entry i: the picture of catalogue card i.
    std::vector<engine::Ref<engine::GameObject>> deckCards;

    /// Shows the pictures of the owned cards; the others keep the look they were made with.
    void UpdateDeck();

protected:
    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    MainSceneManagerCache _mainSceneManager;
};

}  // namespace game
