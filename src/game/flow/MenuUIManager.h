#pragma once
// MenuUIManager: the start scene's start control, which loads the scene "Level".
#include "engine/core/Component.h"

namespace game {

class MenuUIManager : public engine::Component {
public:
    void OnStartButtonClicked();
};

}  // namespace game
