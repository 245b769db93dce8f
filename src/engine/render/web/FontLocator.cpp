// The browser build's font: the page packs one TrueType file with its data, at the place the
// build names (DICESIEGE_WEB_FONT); there is no font configuration to ask.
#include "engine/render/FontLocator.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/render/RenderBackend.h"

namespace engine {

std::filesystem::path FindFontFile() {
    const std::filesystem::path file(DICESIEGE_WEB_FONT);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !std::ifstream(file, std::ios::binary).good())
        throw RenderError(fmt::format("the page's font {} is missing from its data file; rebuild it with make web",
                                      file.string()));
    return file;
}

}  // namespace engine
