#pragma once
// Printable: text from outside the program (a script line, a content file's member name, a path)
// made safe to show in a message. Bytes outside printable ASCII are written as \xHH, so a message
// stays one line, a terminal never receives control bytes, and a person can see exactly which
// bytes were there.
#include <string>
#include <string_view>

namespace engine {

/// `bytes` with every byte outside 0x20..0x7E written as "\xHH" (two lower-case hex digits).
std::string Printable(std::string_view bytes);

}  // namespace engine
