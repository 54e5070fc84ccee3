/*
 * Draws scenes to a picture and checks the colours of single points in it. The Drawing fixture
 * renders a frame, saves it as a PNG and loads that again, so that the probes read what was really
 * written. One test lays out a gallery of node kinds and compares chosen points, the other follows
 * the light of particles. A test must call shoot before it asks for colours, and again after the
 * scene has changed.
 */
#include <cstdlib>
#include <thread>

#include "Stage.h"
#include "engine/Button.h"
#include "engine/PageView.h"
#include "engine/Particles.h"
#include "engine/WebView.h"
#include "host/Picture.h"
#include "platform/Random.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class Drawing : public Stage {
protected:
    void shoot(const std::string& file) {
        device.canvas().beginFrame();
        director.draw();
        device.canvas().endFrame();
        device.canvas().savePng(file);
        // A picture that cannot be loaded makes value() throw, so no probe runs on an older
        // picture.
        _picture = host::Picture::load(file).value();
    }

    Color colorAt(Vec2 point) const {
        // Scene heights grow upwards while picture rows run from the top, so y = 0 is the last
        // row, 1199 in a picture 1200 high.
        const int row = _picture.height - 1 - static_cast<int>(point.y);
        return _picture.pixels.at(row * _picture.width + static_cast<int>(point.x));
    }

    // Searches a square of 81 by 81 points for any red, since the place of a single particle is
    // not known exactly.
    bool isLitAround(Vec2 point) const {
        for (float x = -40; x <= 40; ++x) {
            for (float y = -40; y <= 40; ++y) {
                if (colorAt(point + Vec2{x, y}).r > 0) return true;
            }
        }
        return false;
    }

private:
    host::Picture _picture;
};

// GLYPHORA_GALLERY=/tmp/gallery.png keeps the picture.
TEST_F(Drawing, TheGalleryShowsEveryKindOfNode) {
    download("Gallery.xml", Files::read("tests/engine/Gallery.xml"));
    scene.addChild(View::load("Gallery")).setPosition(kMiddle);
    support::LoopbackServer server;
    server.answer("/",
                  {.body = "<h1>plant</h1><p><i>noun</i><p>A living thing that grows in earth, has a stem, "
                           "leaves and roots, and makes its own food from light."});
    auto& web = node<WebView>("web");
    // The page arrives through polling, so without poll in the loop isLoading would stay true.
    // Yielding gives the server a chance to run.
    for (web.loadURL(server.url("/")); web.isLoading(); std::this_thread::yield()) services.http.poll();
    node<Button>("disabled").setEnabled(false);
    node<PageView>("pages").jumpToPage(1);
    node<Node>("comet").runAction(act::moveBy(1, {0, 300}));
    tap(node<Node>("field").getWorldPosition());
    // Slightly longer than the comet's move of one second, so that it has come to rest before the
    // shot.
    wait(1.1f);
    const char* kept = std::getenv("GLYPHORA_GALLERY");
    shoot(kept ? kept : profile / "gallery.png");

    constexpr Color kSky{0x8C, 0xCD, 0xF5};
    // The clip probes show the use of offsets: 45 points left of the centre is still red and 55 is
    // sky, so the clipping edge must lie between them.
    const struct {
        const char* name;
        Vec2 offset;
        Color color;
    } kProbes[] = {
        {"radial", {30, 30}, {0, 0, 255}}, {"radial", {-10, -40}, {0, 0, 255}},  {"radial", {-40, -10}, kSky},
        {"light", {}, {64, 64, 0}},        {"clip", {-45, 0}, {255, 0, 0}},      {"clip", {-55, 0}, kSky},
        {"mask", {}, {255, 255, 255}},     {"mask", {-100, 0}, {127, 127, 127}}, {"list", {0, -145}, kSky},
    };
    for (const auto& [name, offset, color] : kProbes) {
        const Color seen = colorAt(node<Node>(name).getWorldPosition() + offset);
        // The three channels may differ by 6 in sum, which leaves room for rounding in blending.
        // The unary plus prints a channel as a number, not as a character.
        EXPECT_LE(std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b), 6)
            << name << " at " << offset.x << " " << offset.y << ": " << +seen.r << " " << +seen.g << " "
            << +seen.b;
    }
    EXPECT_EQ(diagnostics.lines(), Log{});
    EXPECT_THAT(diagnostics.missing(), testing::IsEmpty());
}

TEST_F(Drawing, FreeParticlesStayBehindAndLeaveTheGamesChanceAlone) {
    // A copy of the game's generator from before any particles. If particles drew from the game's
    // generator, the next numbers compared at the end would differ.
    platform::Random untouched = services.random;
    for (const bool free : {true, false}) {
        const Handle<Particles> comet = scene.add<Particles>("ParticleExtraWordFly.plist");
        comet->setFreePosition(free);
        comet->setAutoRemoveOnFinish(true);
        comet->setPosition({100, 100});
        // Particles are given off at the first place, then the emitter jumps away. Free ones must
        // still light the old place, while the others move along with it.
        wait(0.2f);
        comet->setPosition(kMiddle);
        wait(kFrame);
        shoot(profile / "comet.png");
        EXPECT_EQ(isLitAround({100, 100}), free);
        EXPECT_TRUE(isLitAround(kMiddle));
        // The handle turns empty once the finished effect has removed itself.
        wait(1);
        EXPECT_FALSE(comet);
    }
    EXPECT_EQ(services.random.next(), untouched.next());
}

}  // namespace
}  // namespace engine
