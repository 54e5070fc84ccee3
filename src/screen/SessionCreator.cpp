/*
 * Runs the creation functions in order, one a call, and reports progress as a percentage. It also
 * holds the default answer to the Back key.
 */
#include "screen/SessionCreator.h"

#include "player/Lang.h"
#include "screen/UIManager.h"

namespace glyphora {

void SessionCreator::setArgs(const ChapterSectionIDs& args) {
    _tArgs = args;
    _nCurCreateOperationStep = 0;
}

float SessionCreator::executeCreateOperation() {
    const std::size_t count = _tCreateOperationFuncs.size();
    if (_nCurCreateOperationStep < count) _tCreateOperationFuncs[_nCurCreateOperationStep++]();
    // Four steps return 25, 50, 75 and 100. An empty list returns 100 at once, which also avoids
    // dividing by zero.
    return _nCurCreateOperationStep == count ? 100 : 100.f * _nCurCreateOperationStep / count;
}

bool SessionCreator::onBackKey() {
    closeDialogOrOfferExit();
    return true;
}

void SessionCreator::closeDialogOrOfferExit() {
    // The name is also empty when the top dialog resists the key, and the question is asked then
    // too.
    if (!uiManager().removeTopMostDialog().empty()) return;
    uiManager().showDialogByName(screens::AlertDialog, {.content = lang("LANG_EXIT_GAME"), .okCallBack = [] {
                                                            engine::Director::getInstance().end();
                                                        }});
}

}  // namespace glyphora
