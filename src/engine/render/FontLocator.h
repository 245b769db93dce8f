#pragma once
// FontLocator: which font file the renderer draws its text with. The environment variable
// DICESIEGE_FONT names one outright; otherwise the system's font configuration (fontconfig) is
// asked for DejaVu Sans Bold, or its nearest scalable match. No font files ship with the game.
#include <filesystem>

namespace engine {

/// The font file to use; throws RenderError naming what is missing and how to install it.
std::filesystem::path FindFontFile();

}  // namespace engine
