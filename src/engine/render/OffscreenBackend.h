#pragma once
// OffscreenBackend: draws into a picture in memory with our own rasteriser (PixelPainter). It needs no
// display and no graphics card, so headless runs take screenshots with it, and every frame it
// draws is the same on every machine.
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class OffscreenBackend : public RenderBackend {
public:
    /// A picture of `size` pixels (at least 1 x 1); throws RenderError when the renderer or the
    /// font cannot start.
    explicit OffscreenBackend(PixelSize size);
    ~OffscreenBackend() override;

    PixelSize size() const override;
    void BeginFrame(Color background) override;
    void Draw(const DrawList& list) override;
    PixelImage ReadPixels() override;
    void EndFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
