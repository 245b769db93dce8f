#pragma once
// Printable: text from outside the program (a script line, a content file's member name, a path,
// a message of a library about a damaged file) made safe to show in a message. Control bytes,
// DEL and bytes that are no part of well-formed UTF-8 are written as \xHH, so a message stays one
// line, a terminal never receives control bytes, and a person can see exactly which bytes were
// there; printable ASCII and well-formed UTF-8 (a folder named in the player's language) are kept.
#include <string>
#include <string_view>

namespace engine {

/// `bytes` with every byte that is not printable text written as "\xHH" (lower-case hex).
std::string Printable(std::string_view bytes);

}  // namespace engine
