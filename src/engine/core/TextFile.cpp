#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace {

/// Why something that is not a regular file cannot be read as one.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

/// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

TextFileRead ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    TextFileRead read;
    // Non-blocking, so that opening a FIFO returns at once; the type check below refuses it.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) {
        read.error = fmt::format("it cannot be opened ({})", std::strerror(errno));
        return read;
    }
    struct stat info {};
    if (::fstat(d.fd, &info) != 0) {
        read.error = fmt::format("it cannot be examined ({})", std::strerror(errno));
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.error = NotAFile(info.st_mode);
        return read;
    }
    const std::string tooLarge = fmt::format("it is larger than {} bytes", maxBytes);
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        read.error = tooLarge;
        return read;
    }
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    read.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (true) {
        if (got == read.text.size()) {
            if (got > maxBytes) {
                read.error = tooLarge;
                read.text.clear();
                return read;
            }
            read.text.resize(std::min(maxBytes + 1, got * 2 + 1));
        }
        const ssize_t n = ::read(d.fd, read.text.data() + got, read.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read.error = fmt::format("reading it failed ({})", std::strerror(errno));
            read.text.clear();
            return read;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    read.text.resize(got);
    return read;
}

}  // namespace engine
