/*
 * Forwards each backend call to a PixelPainter held in Impl, which keeps the painter and SDL out
 * of the header.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/render/FontLocator.h"
#include "engine/render/PixelPainter.h"
#include "engine/render/SdlPainter.h"

namespace engine {

struct OffscreenBackend::Impl {
    explicit Impl(PixelSize size) : painter(size, FindFontFile()) {}
    // Members are destroyed in reverse order, so the painter is gone before the libraries shut
    // down.
    SdlLibraries libraries{false};  // text drawing, started before the painter opens the font
    PixelPainter painter;
};

OffscreenBackend::OffscreenBackend(PixelSize size) : _impl(std::make_unique<Impl>(size)) {}

// Defaulted here because unique_ptr can only delete Impl where its full definition is known.
OffscreenBackend::~OffscreenBackend() = default;

PixelSize OffscreenBackend::size() const { return _impl->painter.size(); }
void OffscreenBackend::BeginFrame(Color background) { _impl->painter.Clear(background); }
void OffscreenBackend::Draw(const DrawList& list) { _impl->painter.Draw(list); }
PixelImage OffscreenBackend::ReadPixels() { return _impl->painter.ReadPixels(); }
void OffscreenBackend::EndFrame() { _impl->painter.EndFrame(); }

}  // namespace engine
