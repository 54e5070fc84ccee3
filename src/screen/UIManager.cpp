/*
 * Keeps handles to the open layers and dialogs in two lists. A screen is listed just before it
 * joins the scene, and the event that it sends on leaving takes it off again, so removing a node
 * is normally enough to update the list. Cached dialogs stay listed while hidden, which is why the
 * counts and the Back key treat them apart.
 */
#include "screen/UIManager.h"

#include <algorithm>
#include <utility>

namespace glyphora {
namespace {

template <class Kind>
Kind* findByName(const std::vector<Handle<Kind>>& screens, std::string_view name) {
    const auto found = std::find_if(screens.begin(), screens.end(), [name](const Handle<Kind>& screen) {
        return screen && screen->getName() == name;
    });
    return found == screens.end() ? nullptr : found->get();
}

/// Takes a copy of the list, since an update may open and close screens.
template <class Kind>
void updateAll(std::vector<Handle<Kind>> screens, float dt) {
    for (const Handle<Kind>& screen : screens) {
        // The copy may still name a screen that an earlier update in this loop took away.
        if (screen) screen->update(dt);
    }
}

/// These stand between a level and its reward, and only their own controls lead on.
bool resistsBackKey(std::string_view name) {
    return name == screens::WinDialog || name == screens::WinChallengeDialog ||
           name == screens::TigerMachineDialog;
}

}  // namespace

UIManager::UIManager(ScreenRegistry registry) : _registry(std::move(registry)) {
    _pRemovalListener =
        EventManager::getInstance().addEventListener<ScreenRemoved>([this](const ScreenRemoved& event) {
            // Names can repeat, but both lists draw their indexes from one counter, so an index
            // picks out a single screen.
            const auto isIt = [&](const auto& screen) { return screen->getUIIndex() == event.uiIndex; };
            std::erase_if(_tLayers, isIt);
            std::erase_if(_tDialogs, isIt);
        });
}

Layer* UIManager::getLayerByName(std::string_view name) const {
    return findByName(_tLayers, name);
}

Dialog* UIManager::getDialogByName(std::string_view name) const {
    return findByName(_tDialogs, name);
}

// The loop relies on removal taking the layer off the list; otherwise the same one would be found
// again without end.
void UIManager::removeLayerByName(std::string_view name) {
    while (Layer* layer = getLayerByName(name)) layer->removeFromParent();
}

void UIManager::removeDialogByName(std::string_view name) {
    while (Dialog* dialog = getDialogByName(name)) dialog->removeFromParent();
}

std::string UIManager::removeTopMostDialog() {
    if (_tDialogs.empty()) return "";
    // The level select is listed first but drawn above the others.
    Dialog* select = getDialogByName(screens::SelectDialog);
    Dialog& top = select && select->isShowing() ? *select : *_tDialogs.back();
    // With only the hidden level select listed, `back()` is that dialog, and there is nothing to
    // close.
    if ((top._bIsCache && !top.isShowing()) || resistsBackKey(top.getName())) return "";
    top.closeSelf();
    return top.getName();
}

void UIManager::removeAllDialogs(std::string_view keep) {
    // The copy keeps hold of the dialogs that are erased next, so that they can still be closed.
    const std::vector<Handle<Dialog>> dialogs = _tDialogs;
    // They leave the list before the first one closes, so code that runs during closing no longer
    // finds or counts them. The dialog named `keep` is closed as well.
    std::erase_if(_tDialogs, [keep](const Handle<Dialog>& dialog) {
        return !dialog->_bIsCache && dialog->getName() != keep;
    });
    for (const Handle<Dialog>& dialog : dialogs) {
        if (dialog) dialog->closeSelf();
    }
}

void UIManager::initCacheDialogs() {
    const Handle<Dialog> select = showDialogByName(screens::SelectDialog, {}, kZorder::kSelectDialog);
    if (!select) return;
    select->_bIsCache = true;
    select->showEndAni();
}

Handle<Dialog> UIManager::showCachedDialogByName(std::string_view name) {
    Dialog* dialog = getDialogByName(name);
    if (!dialog || !dialog->_bIsCache) return nullptr;
    dialog->showStartAni();
    dialog->refreshCachedView();
    return dialog;
}

int UIManager::getShowingDialogRef() const {
    const auto listed = std::count_if(_tDialogs.begin(), _tDialogs.end(),
                                      [](const Handle<Dialog>& dialog) { return !dialog->_bIsCache; });
    // A dialog in creation is not listed yet. Two open dialogs, the cached level select and one
    // being made give 3.
    return static_cast<int>(listed) + _nDialogsInCreation;
}

bool UIManager::isDialogShowing() const {
    return std::any_of(_tDialogs.begin(), _tDialogs.end(),
                       [](const Handle<Dialog>& dialog) { return dialog->isShowing(); });
}

void UIManager::addWaitingLayerRef() {
    // Only the step from 0 to 1 opens the overlay; further waits share it.
    if (++_nWaitingLayerRef == 1) showLayerByName(screens::WaitingLayer, {}, kZorder::kWaitingLayer);
}

void UIManager::subWaitingLayerRef() {
    // Held at 0, so that a surplus end does not cancel out the next wait: the count would go from
    // -1 to 0, and no overlay would open.
    _nWaitingLayerRef = std::max(0, _nWaitingLayerRef - 1);
    if (_nWaitingLayerRef == 0) removeLayerByName(screens::WaitingLayer);
}

void UIManager::update(float dt) {
    updateAll(_tLayers, dt);
    updateAll(_tDialogs, dt);
}

}  // namespace glyphora
