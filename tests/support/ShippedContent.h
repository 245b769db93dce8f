#pragma once
// Test support: the shipped content, loaded once per test program, and the templates the scene
// layer builds from it, as a game session has them.
#include <string>

#include "content/AnimatorControllerLoader.h"
#include "content/GameContent.h"
#include "scenes/ContentTemplates.h"

namespace testing_support {

/// The controllers of the shipped animators.json, for a reader given a file of the test's own.
inline const content::AnimatorControllerLoader::Controllers& ShippedAnimators() {
    static const auto animators =
        content::AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json");
    return animators;
}

inline const content::GameContent& ShippedContent() {
    static const content::GameContent content = content::LoadGameContent(DICESIEGE_CONTENT_DIR);
    return content;
}

inline const scenes::ContentTemplates& ShippedTemplates() {
    static const scenes::ContentTemplates templates = scenes::BuildContentTemplates(ShippedContent());
    return templates;
}

}  // namespace testing_support
