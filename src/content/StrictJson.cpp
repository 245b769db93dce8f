/*
 * Checks raw JSON text before a parser sees it, and turns byte offsets into the line and column
 * that error messages show. The scan is a single pass that tracks only strings, escapes and
 * bracket depth; the grammar itself is left to the parse that follows.
 */
#include "content/StrictJson.h"

#include <fmt/format.h>

namespace content {

TextPlace PlaceOf(std::string_view text, std::size_t offset) {
    TextPlace place;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

void ScanJsonText(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') {
            const TextPlace at = PlaceOf(text, i);
            throw StrictJsonError(StrictJsonError::Kind::Strictness, "",
                                  fmt::format("text without NUL bytes (there is one at line {}, column {})", at.line,
                                              at.column));
        }
        // Brackets inside a string are plain text and must not change the depth.
        if (inString) {
            if (escaped)
                escaped = false;  // an escaped quote does not end the string
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted before the test: the 64th open bracket passes, the 65th throws.
            if (++depth > kMaxJsonDepth) {
                const TextPlace at = PlaceOf(text, i);
                throw StrictJsonError(StrictJsonError::Kind::Strictness, "",
                                      fmt::format("arrays and objects nested at most {} deep (line {}, column {} "
                                                  "goes deeper)",
                                                  kMaxJsonDepth, at.line, at.column));
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace content
