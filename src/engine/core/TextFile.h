#pragma once
// TextFile: reads a whole file that a person names (a script, a content file), refusing what
// cannot be one: a folder, a device such as /dev/urandom, a FIFO (which would block the read
// until something writes to it), or a file larger than the caller allows. Reading never blocks
// on such a file and never takes more memory than the limit.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct TextFileRead {
    std::string text;
    /// Empty when the file was read; otherwise why not, completing "cannot read FILE: ..."
    /// ("it is a folder, not a file", "it is larger than 4194304 bytes").
    std::string error;
};

/// The bytes of the regular file `file`, when it holds at most `maxBytes` of them.
TextFileRead ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
