/*
 * Boots, drives and takes down one run of the game. The constructor puts up the services, files
 * and build settings, builds the managers on top of them, and lets start() register the session
 * creators and enter the splash session. After that, tick() and draw() carry each frame to the
 * director, with network polling before the step and a store commit after it. The director lives
 * among the managers, so the public calls need _pManagers, which stands from the constructor until
 * the destructor resets it.
 */
#include "app/Application.h"

#include "app/FrameStats.h"
#include "app/GamingSessionCreator.h"
#include "app/ScreenList.h"
#include "app/SessionCreators.h"
#include "core/BuildSettings.h"
#include "core/VersionPatch.h"
#include "engine/Files.h"
#include "level/GamingManager.h"
#include "online/OnlineServices.h"
#include "platform/HelpFunc.h"
#include "platform/Network.h"
#include "platform/Store.h"
#include "player/Lang.h"
#include "player/PlayerManagers.h"
#include "screen/NoticeManager.h"
#include "screen/SceneManager.h"
#include "screen/ScreenLog.h"
#include "screen/UIManager.h"
#include "themes/ThemeInfoDownloadManager.h"

namespace glyphora {

/// What has to stand before the first table is read.
struct Application::Foundation {
    // Members are built in this order and destroyed in reverse, so the services stand before the
    // files and settings and go after them.
    platform::ActiveServices services;
    engine::Files files;
    BuildSettings settings;
};

/// Each after those that it uses.
struct Application::Managers {
    PlayerManagers player;
    // Reads a build setting while the managers are being built, so the settings must be final by
    // then.
    engine::Director director{buildSettings().SCREEN_FIT_SIZE_HEIGHT};
    ResManager sheets;
    NoticeManager notices;
    UIManager ui{listScreens()};
    SceneManager scene;
    OnlineServices online;
    GamingManager gaming;
    ThemeInfoDownloadManager themeUpdates;

    // Screens use the managers as they leave.
    ~Managers() { director.clearScene(); }
};

// If anything in the body throws, the destructor does not run, so its final commit is skipped; the
// members built so far are still released, managers before foundation.
Application::Application(const platform::Services& services, const ApplicationOptions& options)
    : _pFoundation(new Foundation{platform::ActiveServices(services),
                                  {services.bridge.createDownloadDir(), options.resourceFolder}}) {
    // Replacements go in before the managers exist, because a later change to
    // SCREEN_FIT_SIZE_HEIGHT would not reach the director that was built from it.
    for (const auto& [name, value] : options.settings) _pFoundation->settings.set(name, value);
    versionPatchFn();
    _pManagers = std::make_unique<Managers>();
    services.bridge.initEncodeDecodeOnMobile(buildSettings().OPEN_ENCODE_DECODE_ON_MOBILE);
    if (options.beforeStart) options.beforeStart();
    start();
}

Application::~Application() {
    // Left to the implicit member destruction, the managers would go only after this body, and
    // what they write while leaving would miss the commit below.
    _pManagers.reset();
    // What the last touch did, after the last frame.
    platform::services().store.commit();
}

void Application::start() {
    engine::Director& director = _pManagers->director;
    director.setAnimationInterval(buildSettings().ANIMATION_INTERVAL);
    director.setDefaultFonts(strTextFontName, strTitleFontName, strButtonTextAndNumFontName);
    director.setTranslator(lang);
    _pManagers->sheets.addFramesAndTextures("CommonRes");
    if (buildSettings().OPEN_SCREEN_LOG)
        director.getScene().addChild(std::make_unique<ScreenLog>(), kZorder::kScreenLog);
    if (buildSettings().OPEN_DISPLAY_STATS)
        director.getScene().addChild(std::make_unique<FrameStats>(), kZorder::kScreenLog);

    using kType::kSession;
    SceneManager& scene = _pManagers->scene;
    // The creators are registered before gotoSession() at the end, which asks for one of them by
    // its key.
    scene.addSessionCreator(kSession::kDebug, std::make_unique<DebugSessionCreator>());
    scene.addSessionCreator(kSession::kSplash, std::make_unique<SplashSessionCreator>());
    scene.addSessionCreator(kSession::kMain, std::make_unique<MainSessionCreator>());
    scene.addSessionCreator(kSession::kGaming, std::make_unique<GamingSessionCreator>());
    scene.addSessionCreator(kSession::kCalendar, std::make_unique<CalendarSessionCreator>());

    _pManagers->online.start();
    scene.gotoSession(kSession::kSplash);
}

platform::InputSink& Application::input() {
    return _pManagers->director.input();
}

bool Application::isTyping() const {
    return _pManagers->director.isTyping();
}

void Application::tick(float dt) {
    platform::Services& services = platform::services();
    // Polling comes before the director's step, so what a reply changes is seen in the same tick.
    // The commit comes last and covers writes from both.
    services.http.poll();
    services.downloader.poll();
    _pManagers->director.tick(dt);
    services.store.commit();
}

void Application::draw() {
    platform::Canvas& canvas = platform::services().canvas;
    canvas.beginFrame();
    _pManagers->director.draw();
    canvas.endFrame();
}

bool Application::hasEnded() const {
    return _pManagers->director.hasEnded();
}

float Application::frameInterval() const {
    return _pManagers->director.getAnimationInterval();
}

}  // namespace glyphora
