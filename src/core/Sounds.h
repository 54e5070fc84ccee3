/*
 * Gives the sound files compile-time names and declares the lookup of music by theme, so that
 * callers need not spell out file names.
 */
#pragma once

#include <span>

// The names of the sound files.
namespace glyphora {

// These are pointers to literals that live for the whole run, so they can be stored without a
// copy. Compare them as text, since == on two of them compares addresses.
inline constexpr const char* strSoundAmazing = "amazing.mp3";
inline constexpr const char* strSoundBigwheel = "bigwheel.mp3";
inline constexpr const char* strSoundButton1 = "button1.mp3";
inline constexpr const char* strSoundClear = "clear.mp3";
// The constant is plural but the file name is singular.
inline constexpr const char* strSoundCloseWindows = "closewindow.mp3";
inline constexpr const char* strSoundCoin = "coin.mp3";
inline constexpr const char* strSoundCoinScreen = "coinscreen.mp3";
inline constexpr const char* strSoundCorrect = "correct.mp3";
inline constexpr const char* strSoundError = "error.mp3";
inline constexpr const char* strSoundExcellent = "excellent.mp3";
inline constexpr const char* strSoundExtraWord = "extraword.mp3";
inline constexpr const char* strSoundGreat = "great.mp3";
inline constexpr const char* strSoundHint1 = "hint1.mp3";
inline constexpr const char* strSoundHint2 = "hint2.mp3";
inline constexpr const char* strSoundLevelStart = "levelstart.mp3";
inline constexpr const char* strSoundLink = "link.mp3";
inline constexpr const char* strSoundLotsCoins = "lotscoins.mp3";
inline constexpr const char* strSoundMain = "main.mp3";
inline constexpr const char* strSoundOpenWindow = "openwindow.mp3";
inline constexpr const char* strSoundShuffle = "shuffle.mp3";
inline constexpr const char* strSoundUnbelievable = "unbelievable.mp3";
inline constexpr const char* strSoundWelldone = "welldone.mp3";
// From here on several file names do not follow from the constant, so look them up here rather
// than derive them.
inline constexpr const char* strSoundCurtain = "curtain_1.mp3";
inline constexpr const char* strSoundTigerJumpCoin = "gold_1.mp3";
inline constexpr const char* strSoundTigerNum1 = "slot_num1.mp3";
inline constexpr const char* strSoundTigerNum2 = "slot_num2.mp3";
inline constexpr const char* strSoundTigerNum3 = "slot_num3.mp3";
inline constexpr const char* strSoundTigerRotation = "slot_rotation.mp3";
// Mixed case here, an underscore in the next one: the spelling matters where file names are
// case-sensitive.
inline constexpr const char* strSoundBalloonExplosion = "balloonExplosion.mp3";
inline constexpr const char* strSoundBalloonHit = "balloon_hit.mp3";

// `tSoundGamingThemes` does not check its argument against this count; an id beyond it gets the
// common music.
inline constexpr int kMusicThemeCount = 16;

/// The pieces of music of a theme, of which a session plays one at random. Never empty.
std::span<const char* const> tSoundGamingThemes(int themeID);

}  // namespace glyphora
