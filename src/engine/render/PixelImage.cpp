/*
 * Converts between PixelImage and PNG files through SDL. Saving runs in two stages: EncodePng
 * collects the complete file in memory through a custom SDL stream, then WriteWhole puts those
 * bytes on disk, so an encoding failure never touches the target. Loading converts whatever
 * SDL_image decoded to tightly packed RGBA rows. Failures are thrown as RenderError with the
 * file's name.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/RenderBackend.h"

namespace engine {

// Packs a pixel as 0xRRGGBBAA. Rows are stored without padding, so in a picture 10 wide, pixel (3,
// 2) starts at byte (2 * 10 + 3) * 4 = 92. The coordinates must lie inside the picture.
std::uint32_t PixelImage::At(int x, int y) const {
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return std::uint32_t(rgba[i]) << 24 | std::uint32_t(rgba[i + 1]) << 16 | std::uint32_t(rgba[i + 2]) << 8 |
           std::uint32_t(rgba[i + 3]);
}

namespace {

/// SDL writes the PNG into a growing buffer in memory: the whole file exists before a byte of it
/// reaches the disk.
struct PngBytes {
    std::vector<std::uint8_t> bytes;
    // The position of the next write, which a seek can place before or beyond the end of `bytes`.
    size_t at = 0;
};

PngBytes& BytesOf(SDL_RWops* rw) { return *static_cast<PngBytes*>(rw->hidden.unknown.data1); }

Sint64 BufferSize(SDL_RWops* rw) { return static_cast<Sint64>(BytesOf(rw).bytes.size()); }

Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    PngBytes& png = BytesOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(png.at)
                                                                          : static_cast<Sint64>(png.bytes.size());
    // Only positions before the start are refused. One past the end is accepted, and the next
    // write fills the gap with zeros when it resizes the buffer.
    if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
    png.at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(png.at);
}

// Zero means nothing was read: the stream serves for output only.
size_t BufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    PngBytes& png = BytesOf(rw);
    const size_t length = size * count;
    // Grows only by what reaches past the end, so going back to overwrite keeps the bytes after
    // it. With 10 bytes stored and the position at 8, writing 4 replaces two and grows the buffer
    // to 12.
    if (png.bytes.size() < png.at + length) png.bytes.resize(png.at + length);
    std::memcpy(png.bytes.data() + png.at, data, length);
    png.at += length;
    // SDL expects the number of objects written here, not the number of bytes.
    return count;
}

// Frees the stream alone; the bytes belong to EncodePng, which still needs them after the close.
int BufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

std::vector<std::uint8_t> EncodePng(SDL_Surface* surface, const std::filesystem::path& file) {
    PngBytes png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw RenderError(fmt::format("cannot write the screenshot \"{}\": {}", file.string(), SDL_GetError()));
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    // The final 1 hands the stream over to be closed through BufferClose, so it is not freed again
    // here.
    const int result = IMG_SavePNG_RW(surface, rw, 1);
    if (result != 0)
        throw RenderError(fmt::format("cannot write the screenshot \"{}\": {}", file.string(), IMG_GetError()));
    // `png.bytes` is a member, not a whole local variable, so without the move the picture would
    // be copied.
    return std::move(png.bytes);
}

/// Writes every byte to `fd`; the error text, or empty.
std::string WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    size_t done = 0;
    // A write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers 40
    // from offset 60. An interrupted call is repeated from the same place.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        done += static_cast<size_t>(n);
    }
    return "";
}

/// Puts `bytes` in `file` whole or not at all. A regular file (or none yet) is written beside it
/// and renamed over it once complete, so a full disk leaves neither a truncated picture nor a
/// damaged earlier one; a device or a pipe named on purpose (/dev/stdout) is written directly.
void WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    auto fail = [&](const std::string& why) {
        return RenderError(fmt::format("cannot write the screenshot \"{}\": {}", file.string(), why));
    };
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // O_NONBLOCK makes opening a pipe that has no reader fail at once instead of waiting for
        // one.
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) throw fail(std::strerror(errno));
        std::string error = WriteAll(fd, bytes);
        if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
        if (!error.empty()) throw fail(error);
        return;
    }
    // Staying in the target's directory lets rename replace the target in a single step, which it
    // cannot do across filesystems.
    const std::filesystem::path partial = file.string() + ".partial";
    // O_TRUNC empties any partial file left behind by an interrupted run.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw fail(std::strerror(errno));
    std::string error = WriteAll(fd, bytes);
    // Closing can report a write error that came late, so it is checked before the rename; an
    // earlier error is kept, being the first cause.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (error.empty() && ::rename(partial.c_str(), file.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        ::unlink(partial.c_str());
        throw fail(error);
    }
}

}  // namespace

void SavePng(const PixelImage& image, const std::filesystem::path& file) {
    // The surface below reads the image's memory directly instead of copying it, so the buffer
    // must match the dimensions exactly: 2 x 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
        throw RenderError(fmt::format("cannot write \"{}\": the picture is empty", file.string()));
    // SDL only reads the pixels here, whatever the pointer's constness says.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw RenderError(fmt::format("cannot write \"{}\": {}", file.string(), SDL_GetError()));
    std::vector<std::uint8_t> png;
    // The surface has no destructor to release it, so it is freed on the throwing path as well as
    // the normal one. The pixels stay with `image`.
    try {
        png = EncodePng(surface, file);
    } catch (...) {
        SDL_FreeSurface(surface);
        throw;
    }
    SDL_FreeSurface(surface);
    WriteWhole(file, png);
}

PixelImage LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw RenderError(fmt::format("cannot read the picture \"{}\": {}", file.string(), IMG_GetError()));
    // After the conversion the bytes lie in the order R, G, B, A, whatever format the file was
    // decoded to.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw RenderError(fmt::format("cannot read the picture \"{}\": {}", file.string(), SDL_GetError()));
    PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(size_t(rgba->w) * size_t(rgba->h) * 4)};
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad its rows: at width 3 and a pitch of 16, row 1 is read
    // from byte 16 but stored at byte 12.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
