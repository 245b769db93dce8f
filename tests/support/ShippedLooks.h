#pragma once
// Test support: a content holding only the shipped looks, the palette and the interface layouts
// (content/palette.json, content/screens.json), loaded once; tests that build scenes from a part of
// the content start from it and add the parts they need.
#include <memory>

#include "content/GameContent.h"

namespace testing_support {

inline content::GameContent ShippedLooks() {
    static const content::GameContent looks = [] {
        content::GameContent c;
        c.folder = DICESIEGE_CONTENT_DIR;
        c.palette = std::make_shared<const content::Palette>(content::LoadPalette(c.folder));
        c.screens = std::make_shared<const content::ScreensContent>(content::LoadScreens(c.folder, *c.palette));
        return c;
    }();
    return looks;
}

}  // namespace testing_support
