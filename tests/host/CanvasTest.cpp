/*
 * Checks the renderer by the pixels it produces and the fonts by the glyphs they measure and draw.
 * A drawing test begins a frame, fills rectangles, and calls quarters(), which ends the frame
 * itself, saves it as a PNG and reads one pixel from each quarter. Draw calls and texture bytes
 * show batching and release, which pixels cannot.
 */
#include <gmock/gmock.h>

#include "host/Picture.h"
#include "host/SdlCanvas.h"
#include "host/SdlFonts.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/TemporaryFolder.h"

namespace host {
namespace {

using namespace platform;

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// A default Color is opaque white, which as a tint leaves a texture's own colours unchanged.
constexpr Color kWhite;

class Drawing : public testing::Test {
protected:
    // Stretches the whole texture over the area, as two triangles that share the diagonal from
    // corner 0 to corner 2.
    void fill(Rect area, Color color, Texture* texture = nullptr, Blend blend = Blend::kOver) {
        const Vertex corners[] = {{{area.x, area.y}, color, {0, 0}},
                                  {{area.maxX(), area.y}, color, {1, 0}},
                                  {{area.maxX(), area.maxY()}, color, {1, 1}},
                                  {{area.x, area.maxY()}, color, {0, 1}}};
        canvas.drawTriangles(texture, blend, corners, std::vector{0, 1, 2, 0, 2, 3});
    }

    /// Ends the frame and gives the colours at the middle of its upper and lower, left and right quarters.
    std::vector<Color> quarters() {
        canvas.endFrame();
        canvas.savePng(folder / "frame.png");
        const std::vector<Color> pixels = Picture::load(folder / "frame.png").value().pixels;
        // Pixels lie row by row, so (x, y) is at y * 200 + x. The order is upper left, upper
        // right, lower left, lower right.
        return {pixels[50 * 200 + 50], pixels[50 * 200 + 150], pixels[150 * 200 + 50],
                pixels[150 * 200 + 150]};
    }

    static constexpr Rect kFrame{0, 0, 200, 200};
    pilot::TemporaryFolder folder;
    pilot::RecordingDiagnostics diagnostics;
    // Declared after diagnostics, which it is given and which must outlive it.
    SdlCanvas canvas{kFrame.size(), diagnostics};
};

TEST_F(Drawing, ShowsTexturesMadeBeforeAndChangedAfterTheFirstFrame) {
    Picture{1, 1, {{255, 255, 255, 128}}}.savePng(folder / "veil.png");
    auto veil = canvas.loadTexture(folder / "veil.png");
    const auto made = canvas.createTexture(2, 2);
    canvas.updateTexture(*made, {1, 0, 1, 1}, std::vector{kRed});
    EXPECT_EQ(canvas.loadTexture(folder.write("text.png", "no picture, whatever its name says")), nullptr);

    // The blue texel is set only after the first pass has been read, so the lower left is black in
    // the first pass and blue in the second.
    for (const Color lowerLeft : {kBlack, kBlue}) {
        canvas.beginFrame();
        // Half a pixel off, so that the colours are read at the middles of the texels.
        fill({0.5f, 0.5f, 200, 200}, kWhite, made.get());
        // White at alpha 128 over black gives 128 in each channel.
        fill({0, 0, 100, 100}, kWhite, veil.get());
        EXPECT_THAT(quarters(), testing::ElementsAre(Color{128, 128, 128}, kRed, lowerLeft, kBlack));
        canvas.updateTexture(*made, {0, 1, 1, 1}, std::vector{kBlue});
    }
    EXPECT_EQ(canvas.drawCalls(), 2);
    veil.reset();
    // Only the 2 by 2 texture is left, at 4 bytes a texel. The veil's 4 bytes would make it 20.
    EXPECT_EQ(canvas.textureBytes(), 16u);
}

TEST_F(Drawing, StreamsALargePictureOverTheBackdropAndSurvivesOneCutShort) {
    constexpr int kSide = 1200;
    Picture large{kSide, kSide, std::vector<Color>(kSide * kSide, kRed)};
    // Starts at index 720000, the first pixel of row 600, so the lower half is white.
    std::fill(large.pixels.begin() + kSide * kSide / 2, large.pixels.end(), kWhite);
    large.savePng(folder / "large.png");
    const std::string file = folder.read("large.png");
    const auto whole = canvas.loadTexture(folder / "large.png");
    const auto cut = canvas.loadTexture(folder.write("cut.png", file.substr(0, 100)));
    EXPECT_EQ(canvas.loadTexture(folder / "large.png"), whole);

    canvas.setStreaming(true);
    int frames = 0;
    // Each fill is one draw call at most, so the count reaches 3 only when both pictures have
    // arrived, the damaged one showing nothing. The limit on frames keeps a picture that never
    // arrives from hanging the test.
    do {
        canvas.beginFrame();
        fill(kFrame, kBlue);
        fill({0, 0, 100, 200}, kWhite, whole.get());
        fill({100, 0, 100, 200}, kWhite, cut.get());
        canvas.endFrame();
    } while (canvas.drawCalls() < 3 && ++frames < 1'000'000);
    EXPECT_GT(frames, 1);
    EXPECT_THAT(quarters(), testing::ElementsAre(kRed, kBlue, kWhite, kBlue));
    EXPECT_TRUE(diagnostics.mentions("cut.png: the picture is damaged"));
}

TEST_F(Drawing, ErasesOnlyItsLayerAndClipsAcrossLayers) {
    canvas.beginFrame();
    fill(kFrame, kBlue);
    canvas.setClip(Rect{0, 0, 200, 100});
    canvas.beginLayer();
    fill(kFrame, kRed);
    // Erases the red on the left within the layer, so the blue below shows there. The clip set
    // before the layer keeps its lower half out of the frame.
    fill({0, 0, 100, 200}, kWhite, nullptr, Blend::kErase);
    canvas.endLayer();
    // An empty clip lets nothing through, unlike std::nullopt, which removes the clip.
    canvas.setClip(Rect{50, 50, 0, 0});
    fill(kFrame, kWhite);
    canvas.setClip(std::nullopt);
    // Colours are premultiplied: with alpha 0 the red is added and the blue stays whole, giving
    // magenta.
    fill({100, 100, 100, 100}, {255, 0, 0, 0});
    EXPECT_THAT(quarters(), testing::ElementsAre(kBlue, kRed, kBlue, Color{255, 0, 255}));
}

TEST(Fonts, PlaceGlyphsOnTheBaselineAndGrowThemAllRound) {
    SdlFonts fonts;
    EXPECT_EQ(fonts.open("CMakeLists.txt"), nullptr);
    const auto font = fonts.open("/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf");
    ASSERT_NE(font, nullptr);
    // The first argument is the letter before, or 0 for none. Kerning pulls V towards A, but
    // leaves two H as they are.
    EXPECT_LT(font->advance('A', 'V'), font->advance(0, 'V'));
    EXPECT_NEAR(font->advance('H', 'H'), font->advance(0, 'H'), 0.002);

    const GlyphBitmap plain = font->rasterize('H', 100, 0);
    EXPECT_NEAR(plain.top, font->capHeight() * 100, 1);
    // An H stands on the baseline, so its top above that line equals its height.
    EXPECT_NEAR(plain.top, plain.height, 1);
    EXPECT_NEAR(2 * plain.left + plain.width, font->advance(0, 'H') * 100, 2);

    const GlyphBitmap grown = font->rasterize('H', 100, 6);
    EXPECT_EQ(grown.left, plain.left - 6);
    EXPECT_EQ(grown.top, plain.top + 6);
    // The bitmap's corner is about 8.5 pixels from the letter's own corner, beyond the 6 that it
    // grows by.
    EXPECT_EQ(grown.coverage.front(), 0) << "the corner is round";
    // Column 2 is 4 pixels outside the original stem, which starts at column 6, so growth by 6
    // covers it fully.
    EXPECT_EQ(grown.coverage[grown.height / 2 * grown.width + 2], 255);
    EXPECT_EQ(grown.coverage[grown.height / 2 * grown.width + grown.width / 2], 255);
    EXPECT_EQ(font->rasterize(' ', 100, 6).width, 0);
}

}  // namespace
}  // namespace host
