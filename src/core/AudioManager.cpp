/*
 * Turns sound names into file paths and passes them to the platform's audio service. Names that
 * are empty or have no file are skipped silently. The switches are asked at each request to play,
 * whereas preloading ignores them, so that sound turned on later is ready too. Only music is
 * remembered while its switch is off; an effect refused then is simply dropped.
 */
#include "core/AudioManager.h"

#include <initializer_list>

#include "core/Helpers.h"
#include "engine/Files.h"
#include "platform/Services.h"

namespace glyphora {
namespace {

platform::Audio& audio() {
    return platform::services().audio;
}

std::optional<std::string> pathOf(std::string_view name) {
    return name.empty() ? std::nullopt : engine::Files::getInstance().find(name);
}

void preloadEffects(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const auto path = pathOf(name)) audio().preloadEffect(*path);
    }
}

void preloadMusic(const char* name) {
    if (const auto path = pathOf(name)) audio().preloadMusic(*path);
}

}  // namespace

void AudioManager::playMusic(std::string_view name, std::optional<bool> loop) {
    if (!name.empty()) _strCurMusicName = name;
    if (loop) _bCurMusicLoop = *loop;
    // Comes after the two assignments, so that a request made while music is off still decides
    // what the next call without arguments plays.
    if (!_pSwitches.isMusicOn()) return;
    // The old piece ends even when the new name has no file; silence follows then, not the wrong
    // music.
    stopMusic();
    if (const auto path = pathOf(_strCurMusicName)) audio().playMusic(*path, _bCurMusicLoop);
}

void AudioManager::playThemeMusic(int themeID) {
    const std::string_view piece = randomItem(tSoundGamingThemes(themeID));
    // playMusic would start the piece over, so drawing the current one again leaves it alone.
    if (piece != _strCurMusicName) playMusic(piece, true);
}

// Keeps the stored name and loop flag, so playMusic without arguments can start the same piece
// again.
void AudioManager::stopMusic() {
    audio().stopMusic();
}

AudioManager::EffectID AudioManager::playEffect(std::string_view name, bool loop) {
    if (!_pSwitches.isSoundOn()) return std::nullopt;
    const auto path = pathOf(name);
    if (!path) return std::nullopt;
    return audio().playEffect(*path, loop);
}

void AudioManager::stopEffect(EffectID id) {
    // Takes the empty id of an effect that was not played, so callers need not check it.
    if (id) audio().stopEffect(*id);
}

void AudioManager::preLoadAllSoundFiles() {
    preloadEffects({strSoundAmazing, strSoundBigwheel, strSoundButton1, strSoundClear, strSoundCloseWindows,
                    strSoundCoin, strSoundCoinScreen, strSoundCorrect, strSoundError, strSoundExcellent,
                    strSoundExtraWord});
    for (int themeID = 1; themeID <= kMusicThemeCount; ++themeID) {
        for (const char* piece : tSoundGamingThemes(themeID)) preloadMusic(piece);
    }
    preloadEffects(
        {strSoundGreat, strSoundHint1, strSoundHint2, strSoundLevelStart, strSoundLink, strSoundLotsCoins});
    preloadMusic(strSoundMain);
    preloadEffects({strSoundOpenWindow, strSoundShuffle, strSoundUnbelievable, strSoundWelldone,
                    strSoundCurtain, strSoundTigerJumpCoin, strSoundTigerNum1, strSoundTigerNum2,
                    strSoundTigerNum3, strSoundTigerRotation, strSoundBalloonExplosion, strSoundBalloonHit});
}

}  // namespace glyphora
