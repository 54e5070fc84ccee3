# The fields of BuildSettings (src/core/BuildSettings.h). Change one with: cmake -B build -DlogUrl=https://...
set(settings "")
macro(glyphora_setting name type default description)
    set(${name} "${default}" CACHE ${type} "${description}")
    string(APPEND settings "SETTING(${name}, R\"value(${${name}})value\")\n")
endmacro()

glyphora_setting(APPVersion STRING 1.4.6 "The game's version")
glyphora_setting(versionRegion STRING "" "The region of this version, as the developer panel shows it")

glyphora_setting(OPEN_ENCODE_DECODE_ON_MOBILE BOOL ON "Encode stored keys and values on phones")
glyphora_setting(OPEN_DISPLAY_STATS BOOL OFF "Show the frame statistics")
glyphora_setting(OPEN_SCREEN_LOG BOOL OFF "Show the last diagnostic lines on screen")
glyphora_setting(OPEN_CHEAT_BUTTON BOOL OFF "Show the button that solves a word")
glyphora_setting(OPEN_GM_TOOL BOOL OFF "Show the developer panel")

glyphora_setting(netUrl STRING "" "The endpoint of the account service")
glyphora_setting(logUrl STRING "" "The endpoint of the event log")
glyphora_setting(ADUrl STRING "" "The endpoint of the advertising settings")
glyphora_setting(CoinUrl STRING "" "The endpoint of the coin settings")
glyphora_setting(strAskUrl STRING "" "The page that the settings' rate button opens")
glyphora_setting(strFacebookUrl STRING "" "The base of the page on which a milestone is shared")
glyphora_setting(strAppEvaluateUrl STRING "" "The game's store page")
glyphora_setting(maskCoverAnimationSwitchUrl STRING "" "The endpoint of the title figure's remote switch")
glyphora_setting(themeUpdateUrl STRING "" "The endpoint of the theme catalogue's version check")
glyphora_setting(themeUpdateDownloadUrl STRING "" "The base address of theme catalogue updates")
glyphora_setting(themePackageUrl STRING "" "The base address of the single themes' packages")
glyphora_setting(dictionaryUrl STRING "" "The base address of the dictionary's pages")

glyphora_setting(ANIMATION_INTERVAL STRING 0.016666666666666666 "The length of a frame in seconds")
glyphora_setting(SCREEN_FIT_SIZE_WIDTH STRING 683 "The design width in points")
glyphora_setting(SCREEN_FIT_SIZE_HEIGHT STRING 1366 "The design height in points")

# Only BuildSettings.cpp includes this, so changing a setting compiles one file.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/BuildSettings.inc CONTENT "@settings@" @ONLY)
