// The offscreen rasteriser: which pixels a triangle covers (those whose centres lie inside it, its
// corners on whole pixels), that triangles sharing an edge cover its pixels once, that a polygon
// filled whole covers what its triangles cover, how smoothed edges fade, that shapes far off the
// picture draw only what is on it, and how a translucent colour blends over what is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/render/OffscreenBackend.h"

using namespace engine;

namespace {

constexpr Color kBackground{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};
constexpr std::uint32_t kBackgroundPixel = 0x102030FF;

class OffscreenRasterTest : public ::testing::Test {
protected:
    OffscreenRasterTest() { list.fringe = 0; }

    PixelImage Draw() {
        backend.BeginFrame(kBackground);
        backend.Draw(list);
        PixelImage image = backend.ReadPixels();
        backend.EndFrame();
        list.Clear();
        list.fringe = 0;
        return image;
    }
    static int Count(const PixelImage& image, std::uint32_t pixel) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += image.At(x, y) == pixel;
        return n;
    }
    static int Lit(const PixelImage& image) { return image.width * image.height - Count(image, kBackgroundPixel); }

    OffscreenBackend backend{{200, 150}};
    DrawList list;
};

TEST_F(OffscreenRasterTest, ABoxCoversThePixelsWhoseCentresItHoldsWithCornersOnWholePixels) {
    struct Case {
        float x0, y0, x1, y1;
        int pixels;
    };
    const Case cases[] = {
        {10, 10, 20, 20, 100},
        {10.7f, 10.2f, 20.9f, 20.5f, 100},  // corners fall to the pixel they are in
        {10, 10, 10.9f, 30, 0},             // thinner than a pixel: no centre inside
        {-50, -50, 5, 3, 15},               // cut by the picture's lower-left corner
    };
    for (const Case& c : cases) {
        const Vector2 box[] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}};
        list.AddConvexPolygon("box", box, {1, 0, 0, 1});
        EXPECT_EQ(Count(Draw(), 0xFF0000FFu), c.pixels) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
}

TEST_F(OffscreenRasterTest, TrianglesSharingEdgesBlendEachPixelOnceSmallOrLarge) {
    // A convex polygon is a fan of triangles: drawn translucent, a pixel on a shared edge blended
    // twice would show darker, and one left out would show the background. Small polygons and
    // large ones are filled by different walks of the edges; both must tile exactly. The corners
    // are on whole pixels, so that the polygon stays convex as drawn.
    std::mt19937 random(7);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 60; ++round) {
        std::vector<Vector2> polygon;
        if (round % 3 == 0) {
            // Eight corners on a large circle.
            const Vector2 centre{float(between(40, 160)), float(between(40, 110))};
            const float radius = float(between(20, 60));
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) * std::numbers::pi_v<float> / 4 + 0.3f;
                polygon.push_back({std::round(centre.x + radius * std::cos(a)), std::round(centre.y + radius * std::sin(a))});
            }
        } else {
            // A quadrilateral with two upright sides and two slanted ones, small or large.
            const int size = round % 3 == 1 ? 8 : 90;
            const int x0 = between(-10, 150), x1 = x0 + between(2, size);
            const int bottom0 = between(-10, 100), bottom1 = between(-10, 100);
            polygon = {{float(x0), float(bottom0)},
                       {float(x1), float(bottom1)},
                       {float(x1), float(bottom1 + between(2, size))},
                       {float(x0), float(bottom0 + between(2, size))}};
        }
        list.AddConvexPolygon("opaque", polygon, {1, 1, 1, 1});
        const int covered = Count(Draw(), 0xFFFFFFFFu);
        list.AddConvexPolygon("translucent", polygon, {1, 1, 1, 0.5f});
        const PixelImage once = Draw();
        EXPECT_EQ(Lit(once), covered) << "round " << round;
        EXPECT_EQ(Count(once, 0x868E96FDu), covered) << "round " << round << ": every covered pixel blended once";
    }
}

TEST_F(OffscreenRasterTest, AConvexPolygonCoversWhatItsTrianglesDrawnApartCover) {
    // A one-colour polygon is filled row by row as a whole, unless its corners on whole pixels no
    // longer make it convex; either way it must blend exactly the pixels its triangles would, each
    // once. Round, thin, tiny and partly hidden polygons, corners anywhere within a pixel.
    std::mt19937 random(11);
    auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    const Color color{0.2f, 0.6f, 1.0f, 0.5f};
    for (int round = 0; round < 200; ++round) {
        const int corners = 3 + round % 22;
        const Vector2 centre{between(-20, 220), between(-20, 170)};
        const float rx = between(1.5f, 70), ry = round % 4 == 0 ? between(0.4f, 3) : between(1.5f, 70);
        const float turn = between(0, 6.3f);
        std::vector<Vector2> polygon;
        for (int i = 0; i < corners; ++i) {
            const float a = turn + float(i) * 2 * std::numbers::pi_v<float> / float(corners);
            polygon.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
        }
        if (round % 2) std::reverse(polygon.begin(), polygon.end());
        list.AddConvexPolygon("whole", polygon, color);
        const PixelImage whole = Draw();
        for (size_t i = 1; i + 1 < polygon.size(); ++i) {
            const Vector2 triangle[] = {polygon[0], polygon[i], polygon[i + 1]};
            list.AddConvexPolygon("apart", triangle, color);
        }
        EXPECT_TRUE(Draw().rgba == whole.rgba) << "round " << round << ": " << corners << " corners";
    }
}

TEST_F(OffscreenRasterTest, SmoothedEdgesFadeAsTheEarlierPicturesDid) {
    // Each pixel of a smoothed edge takes its alpha from the corners' alphas weighed by where its
    // centre lies; the picture's fingerprint was taken from the first painter, so screenshots
    // stay as they were.
    // Round, thin, translucent and ringed shapes with their edges smoothed, corners within pixels.
    auto loop = [](Vector2 centre, float rx, float ry, int corners, float turn) {
        std::vector<Vector2> points;
        for (int i = 0; i < corners; ++i) {
            const float a = turn + float(i) * 2 * std::numbers::pi_v<float> / float(corners);
            points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
        }
        return points;
    };
    list.fringe = 1;
    list.AddConvexPolygon("disc", loop({60.3f, 70.6f}, 30, 30, 24, 0.1f), {1, 0.5f, 0.2f, 1});
    list.AddConvexPolygon("sliver", loop({100.5f, 40.2f}, 60, 1.3f, 12, 0.4f), {0.1f, 0.9f, 0.3f, 0.6f});
    list.AddConvexPolygon("tiny", loop({20.7f, 20.1f}, 2.2f, 1.6f, 6, 0.0f), {1, 1, 1, 1});
    list.fringe = 2.5f;
    list.AddConvexPolygon("box", loop({150.2f, 100.9f}, 28, 18, 4, 0.5f), {0.3f, 0.3f, 1, 0.8f});
    list.AddRing("ring", loop({120.4f, 80.3f}, 25, 25, 16, 0), loop({120.4f, 80.3f}, 19, 19, 16, 0), {0.9f, 0.9f, 0.1f, 0.7f});
    const PixelImage image = Draw();
    std::uint64_t fingerprint = 1469598103934665603ull;  // FNV-1a over the bytes
    for (std::uint8_t byte : image.rgba) fingerprint = (fingerprint ^ byte) * 1099511628211ull;
    EXPECT_EQ(fingerprint, 0xe6ff2fe96d29a4f0ull);
    EXPECT_EQ(Lit(image), 5366);
}

TEST_F(OffscreenRasterTest, ShapesFarOffThePictureDrawOnlyWhatIsOnIt) {
    const float far = 9e5f, nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 huge[] = {{-far, -far}, {far, -far}, {far, far}, {-far, far}};
    list.AddConvexPolygon("everything", huge, {0, 1, 0, 1});
    EXPECT_EQ(Count(Draw(), 0x00FF00FFu), 200 * 150);

    const Vector2 offPicture[] = {{300, 300}, {400, 300}, {400, 400}};
    const Vector2 broken[] = {{nan, 10}, {50, 10}, {50, nan}};
    list.AddConvexPolygon("off", offPicture, {0, 1, 0, 1});
    list.AddConvexPolygon("broken", broken, {0, 1, 0, 1});
    const PixelImage image = Draw();
    EXPECT_EQ(Count(image, kBackgroundPixel), 200 * 150 - Count(image, 0x00FF00FFu));
    EXPECT_EQ(image.At(150, 20), kBackgroundPixel) << "nothing off the picture wraps onto it";
}

TEST_F(OffscreenRasterTest, ATranslucentColourBlendsAsTheEarlierPicturesDid) {
    // The weights are in 8-bit steps, the colour's share and the picture's each rounded down, so a
    // half-transparent layer leaves the pixel a little less than opaque: screenshots stay as they were.
    struct Case {
        Color color;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, kBackgroundPixel},
        {{1, 0, 0, 1}, 0xFF0000FFu},
        {{1, 0, 0, 0.5f}, 0x860F17FDu},
        {{0, 0, 0, 0.25f}, 0x0B1723FDu},
    };
    for (const Case& c : cases) {
        const Vector2 box[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        list.AddConvexPolygon("box", box, c.color);
        EXPECT_EQ(Draw().At(5, 145), c.pixel) << c.color.a;
    }
}

}  // namespace
