// The offscreen renderer: a frame drawn into memory has its shapes and texts where the draw list
// put them, survives a PNG round trip unchanged, and a missing font or an unwritable file is a
// clear error.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "../ui/UiTestKit.h"
#include "RenderTestKit.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Draws small frames into memory and checks pixels at places worked out from the draw list's
// coordinates. A frame goes through BeginFrame, Draw, ReadPixels and EndFrame, and the image read
// back is then measured or sent through a PNG file. Draw lists measure y from the bottom while
// image rows count from the top, so RowFromTop converts between the two. The error tests swap the
// font variable through ScopedEnv, and the last test forks a child in which saving must fail.
constexpr std::uint32_t kBackground = 0x102030FF;
// The same colour as kBackground, as fractions. The two must change together: frames start from
// this one, and pixels are compared with the packed one, red in the top byte and alpha in the
// lowest.
constexpr Color kBackgroundColor{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};

// The process id keeps simultaneous test runs apart. The folder starts out empty, so a second call
// with the same name in one process deletes what the first one held.
fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("dicesiege_render_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

/// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // Having no value stays distinct from an empty one, so the destructor knows whether to
        // restore or unset.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// In an image 100 high, y 25 from the bottom is row 100 - 1 - 25 = 74, and y 0 is the last row,
// 99.
int RowFromTop(int yFromBottom, int height) { return height - 1 - yFromBottom; }

TEST(OffscreenTest, ShapesAndTextsLandWhereTheDrawListPutThemAndSurviveAPngRoundTrip) {
    OffscreenBackend backend({200, 100});
    ASSERT_EQ(backend.size(), (PixelSize{200, 100}));
    DrawList list;
    const Vector2 box[] = {{20, 10}, {80, 10}, {80, 40}, {20, 40}};  // bottom-left area
    list.AddConvexPolygon("box", box, {1, 0, 0, 1});
    list.AddText("label", {.text = "WAVE 3", .pixelSize = 24, .box = {100, 50, 100, 50}, .color = {1, 1, 1, 1}});
    backend.BeginFrame(kBackgroundColor);
    backend.Draw(list);
    PixelImage image = backend.ReadPixels();
    backend.EndFrame();

    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 100);
    // The box spans x 20 to 80 and y 10 to 40, so (50, 25) is inside it; the next two points are
    // above it and to its left.
    EXPECT_EQ(image.At(50, RowFromTop(25, 100)), 0xFF0000FFu) << "the box, measured from the bottom";
    EXPECT_EQ(image.At(50, RowFromTop(70, 100)), kBackground);
    EXPECT_EQ(image.At(10, RowFromTop(25, 100)), kBackground);
    std::set<std::uint32_t> inLabel;
    int lit = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 100; x < 200; ++x) {
            inLabel.insert(image.At(x, y));
            lit += image.At(x, y) != kBackground;
        }
    EXPECT_GT(lit, 60) << "the text is drawn in its box, the upper right quarter";
    // Plain white on the background would give two colours; more than three needs blended pixels
    // at the letters' edges.
    EXPECT_GT(inLabel.size(), 3u) << "with smoothed edges";

    fs::path file = TempDir("roundtrip") / "frame.png";
    SavePng(image, file);
    PixelImage back = LoadPng(file);
    EXPECT_EQ(back.width, image.width);
    EXPECT_EQ(back.height, image.height);
    EXPECT_EQ(back.rgba, image.rgba);
}

/// The rows, from the top, in which anything but the background was drawn.
std::pair<int, int> LitRows(const PixelImage& image) {
    // These starting values give way to the first lit row found; with nothing lit the result is
    // {height, -1}.
    int first = image.height, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) != kBackground) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

TEST(OffscreenTest, LineBreaksAndLongLinesInABoxStartNewLines) {
    OffscreenBackend backend({300, 300});
    auto linesOf = [&](const std::string& text, bool wrap) {
        DrawList list;
        list.AddText("t",
                     {.text = text, .pixelSize = 20, .box = {0, 0, 150, 300}, .color = {1, 1, 1, 1}, .wrap = wrap});
        backend.BeginFrame(kBackgroundColor);
        backend.Draw(list);
        PixelImage image = backend.ReadPixels();
        backend.EndFrame();
        auto [first, last] = LitRows(image);
        return float(last - first + 1) / 20.0f;  // about one per line, a little more for the spacing
    };
    const float one = linesOf("Even only", false);
    EXPECT_LT(one, 1.5f);
    // Both texts have tall letters in the first line and the tail of the y in the last, so the
    // difference is about one line's spacing; 0.8 leaves some room.
    EXPECT_GT(linesOf("Even\nonly", false), one + 0.8f) << "a line break always breaks";
    EXPECT_GT(linesOf("Spawns that many warriors in front of the base", true), one * 2.5f)
        << "long lines break at the box";
    EXPECT_LT(linesOf("Spawns that many warriors in front of the base", false), 1.5f) << "unless breaking is not asked";
}

TEST(OffscreenTest, AScreenshotIsTheFrameOfTheWorldAtItsScreenSize) {
    ui_test::UiWorld ui({320, 480});
    GameObject& cameraObject = ui.engine.world().CreateObject("Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = camera.orthographic = true;
    camera.SetPixelSize(320, 480);
    ui.engine.world().CreateObject("disc").AddComponent<ShapeRenderer>().color = {0, 1, 0, 1};
    ui.Element("button", ui_test::BoxAt(0, 0, 60, 30)).GetComponent<Image>()->color = {0, 0, 1, 1};

    fs::path file = TempDir("screenshot") / "shot.png";
    Screenshot().Write(ui.engine.world(), file);
    PixelImage shot = LoadPng(file);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 480);
    EXPECT_EQ(shot.At(160, 240), 0x00FF00FFu) << "the world's origin at the centre";
    EXPECT_EQ(shot.At(30, RowFromTop(15, 480)), 0x0000FFFFu) << "the interface over it";
}

TEST(OffscreenTest, AMissingFontOrAnUnwritableFileSaysWhatIsWrong) {
    {
        ScopedEnv font("DICESIEGE_FONT", "/nonexistent/font.ttf");
        try {
            OffscreenBackend backend({10, 10});
            FAIL() << "a font that is not there cannot draw";
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("apt-get install fonts-dejavu-core"), std::string::npos) << e.what();
        }
    }
    {
        fs::path notAFont = TempDir("badfont") / "font.ttf";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the backend opens it.
        std::ofstream(notAFont) << "not a font";
        ScopedEnv font("DICESIEGE_FONT", notAFont.c_str());
        EXPECT_THROW(OffscreenBackend({10, 10}), RenderError);
    }
    PixelImage image{2, 2, std::vector<std::uint8_t>(16, 255)};
    try {
        SavePng(image, "/nonexistent/folder/shot.png");
        FAIL() << "a folder that is not there takes no file";
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/shot.png"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LoadPng("/nonexistent/shot.png"), RenderError);
}

TEST(OffscreenTest, AScreenshotThatDoesNotFitOnTheDiskLeavesNoTruncatedPictureAndKeepsTheEarlierOne) {
    const fs::path file = TempDir("fullshot") / "shot.png";
    SavePng(PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)}, file);
    std::ifstream in(file, std::ios::binary);
    const std::string earlier{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // The limit holds for a whole process, so it is set in a child to spare the test's own later
    // writes. Failed checks in the child would not reach the parent's results, so it reports
    // through its exit code.
    const pid_t pid = fork();
    if (pid == 0) {
        // The file size limit stands in for a full disk: writes past it fail instead of signalling.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Reading the limit first keeps the hard limit as it is; only the soft one drops to 4096
        // bytes, against 200 * 200 * 4 = 160000 bytes of pixels.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        PixelImage noise{200, 200, std::vector<std::uint8_t>(200 * 200 * 4)};
        std::uint32_t state = 12345;  // noise does not compress: far more than 4 KiB of PNG
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods. Unsigned overflow wraps, so the noise is the same in every run.
        for (auto& byte : noise.rgba) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
        try {
            SavePng(noise, file);
        } catch (const RenderError& e) {
            // The message must hold both the path and the system's reason to give 0. _exit skips
            // the exit handlers and the unflushed stream buffers copied from the parent.
            _exit(std::string(e.what()).find("cannot write the screenshot \"" + file.string() + "\": File too large") ==
                          std::string::npos
                      ? 2
                      : 0);
        }
        _exit(1);  // written as if it fitted
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error; 2: an error that does not say what happened";
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), earlier);
    EXPECT_FALSE(fs::exists(file.string() + ".partial"));
}

}  // namespace
