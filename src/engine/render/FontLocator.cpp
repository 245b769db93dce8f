/*
 * Settles on one font path in two steps. A non-empty DICESIEGE_FONT decides alone: a bad value
 * there throws instead of falling back to fontconfig, which is asked only when the variable is
 * unset or empty. Both routes end in the same check that the file opens, and both failures carry
 * the same install hint.
 */
#include "engine/render/FontLocator.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

constexpr const char* kInstallHint =
    "install the game's font with \"apt-get install fonts-dejavu-core\", or point DICESIEGE_FONT at a .ttf file";

bool Readable(const std::filesystem::path& file) {
    std::error_code ec;
    // With `ec` a missing path yields false instead of an exception; opening the file then also
    // catches one that exists but may not be read.
    return std::filesystem::is_regular_file(file, ec) && std::ifstream(file, std::ios::binary).good();
}

/// Asks fontconfig for the game's face; empty when it knows no scalable font at all.
std::filesystem::path AskFontconfig() {
    // A configuration of our own, destroyed after use, so nothing of fontconfig stays behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::filesystem::path found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Bold"));
    if (pattern) {
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Both substitutions must come before FcFontMatch: they add the configuration's rules and
        // the default values that the matching relies on.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            FcPatternGetBool(match, FC_SCALABLE, 0, &scalable);
            // Asking for a scalable font is only a preference to the matcher, so its answer is
            // checked again. The path is copied into `found` while `match`, which owns the string,
            // still exists.
            if (scalable && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::filesystem::path FindFontFile() {
    if (const char* named = std::getenv("DICESIEGE_FONT"); named && *named) {
        std::filesystem::path file(named);
        if (!Readable(file))
            throw RenderError(
                fmt::format("DICESIEGE_FONT names \"{}\", which is not a readable font file; {}", named, kInstallHint));
        return file;
    }
    std::filesystem::path file = AskFontconfig();
    if (file.empty() || !Readable(file)) throw RenderError(fmt::format("no font found: {}", kInstallHint));
    return file;
}

}  // namespace engine
