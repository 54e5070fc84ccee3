/*
 * Builds a level as an ordered list of creation steps and answers the back key while it is played.
 * The steps share the gaming manager: takeUpLevel() gives it the level, and the theme, tutorial,
 * board and controls follow from there. The board and controls are kept there as interfaces, which
 * may be null. The last step sets the moment to kGame, one of the conditions onBackKey() tests
 * before it offers the exit.
 */
#include "app/GamingSessionCreator.h"

#include "app/SessionCreators.h"
#include "core/Helpers.h"
#include "level/GamingManager.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

using kType::kMoment;

/// The tutorial page that introduces the menu.
constexpr int kMenuPage = 3;

/// Opens a layer and gives it as the interface through which the rest of the game knows it.
template <class Interface>
Handle<Interface> showAs(ScreenName<Layer> name) {
    // The cast goes sideways from Layer to the interface. A missing layer, or one that does not
    // implement the interface, gives a null handle, so users have to test it.
    const Handle<Layer> layer = uiManager().showLayerByName(name);
    auto* shown = dynamic_cast<Interface*>(layer.get());
    return shown ? Handle<Interface>(*shown, *layer) : nullptr;
}

void showTutorialIfDue() {
    // Reads the level in play, so this step has to come after takeUpLevel().
    const HowToPlayInfo* row = tutorialDueAt(gamingManager()._pSectionInfo->ID);
    if (!row || !row->ShowWhenEnterGameRightNow) return;
    if (contains(row->PageIndexes, kMenuPage)) saveManager().saveMenuButtonRedPointState(true);
    uiManager().showDialogByName(screens::HowToPlayDialog, {row->PageIndexes});
}

/// The level-clear dialog activates the bonus at its level. This catches the players who are past that.
void activateDailyBonusIfPassed() {
    SaveManager& save = saveManager();
    // The comparison is strict: on the bonus level itself nothing happens here, and the first
    // level ID above it activates the bonus.
    if (!save.isDailyBonusActivated() &&
        save._nSectionID > tables().TableConstant.CONST_DAILYBONUS_SECTION_ID) {
        // Date 0 lies before today, so the date test in isDailyBonusDue() passes at once.
        save.saveDailyBonusDateAndNum(0, 0);
    }
}

void playOpening() {
    AudioManager::getInstance().playThemeMusic(gamingManager().effectiveThemeID());
    playEffect(strSoundLevelStart);
}

}  // namespace

GamingSessionCreator::GamingSessionCreator() {
    // The creator is made once at start-up, before any level is chosen, so the steps capture
    // `this` and read _tArgs only when they run.
    _tCreateOperationFuncs = {
        [this] { recordEntry(); },
        [] { uiManager().removeAllDialogs(); },
        [this] { takeUpLevel(); },
        [] { gamingManager().loadThemeSheets(); },
        [] {
            showTutorialIfDue();
            openCurtain();
        },
        [] { gamingManager()._pDesktopLayer = showAs<Board>(screens::DesktopLayer); },
        [] { gamingManager()._pDesktopUILayer = showAs<Controls>(screens::DesktopUILayer); },
        showGMToolIfOpen,
        activateDailyBonusIfPassed,
        playOpening,
        [] { gamingManager()._kMoment = kMoment::kGame; },
    };
}

void GamingSessionCreator::recordEntry() const {
    // Other modes leave the player's saved place untouched.
    if (_tArgs.mode == kType::kMode::kNormal) saveManager().saveChapterSectionInfos(_tArgs);
    saveManager().refreshFreeHintsCountAndDate();
}

void GamingSessionCreator::takeUpLevel() const {
    // Must come first, since the level is dereferenced on the next line.
    gamingManager().initData(_tArgs);
    const SectionInfo& level = *gamingManager()._pSectionInfo;
    SaveManager& save = saveManager();
    if (_tArgs.mode == kType::kMode::kNormal) {
        save._nCurChapterID = level.ChapterID;
        save._nCurSectionID = level.ID;
    }
    save.checkSaveAllUIActivedStateYes();
    cst::helpFunc().trackSection(level.ID);
}

void GamingSessionCreator::clearCache() {
    gamingManager().clearCache();
}

bool GamingSessionCreator::onBackKey() {
    const GamingManager& gaming = gamingManager();
    Board* board = gaming._pDesktopLayer.get();
    // An open dictionary takes the key before any dialog does.
    if (board && board->isDictionaryShowing()) {
        board->getDicNode()->closeSelf();
        return false;
    }
    // An alert that is open at the end of a level cannot be dismissed with the back key.
    if (gaming._kMoment == kMoment::kEnd && uiManager().getDialogByName(screens::AlertDialog)) return false;
    // The exit is offered only while words are still hidden. Once all are shown, the key merely
    // removes the topmost dialog, so a finished level is not left before its end has played out.
    if (gaming._kMoment == kMoment::kGame && board && !board->getAnswerNode().isAllWordsShown()) {
        closeDialogOrOfferExit();
    } else {
        uiManager().removeTopMostDialog();
    }
    return true;
}

}  // namespace glyphora
