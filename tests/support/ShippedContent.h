#pragma once
// Test support: the shipped content, loaded once per test program, and the templates the scene
// layer builds from it, as a game session has them.
#include <memory>
#include <string>

#include "content/AnimatorControllerLoader.h"
#include "content/GameContent.h"
#include "scenes/SceneAssets.h"

namespace testing_support {

/// The controllers of the shipped animators.json, for a reader given a file of the test's own.
inline const content::AnimatorControllerLoader::Controllers& ShippedAnimators() {
    static const auto animators =
        content::AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json");
    return animators;
}

/// The shipped content with what the scene layer makes of it, as a game session has them.
inline const scenes::SceneAssets& ShippedAssets() {
    static const auto assets = scenes::MakeSceneAssets(
        std::make_shared<const content::GameContent>(content::LoadGameContent(DICESIEGE_CONTENT_DIR)));
    return *assets;
}

inline const content::GameContent& ShippedContent() { return *ShippedAssets().content; }


}  // namespace testing_support
