/*
 * Shows one curtain layer in a closing or an opening form, with the session switch as the closing
 * one's callback.
 */
#include "screen/Curtain.h"

#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {

void closeCurtain(Callback behind) {
    uiManager().showLayerByName(screens::TranslateLayer, {TranslateLayerArgs::Way::kOut, std::move(behind)},
                                kZorder::kTranslateLayer);
}

void openCurtain() {
    uiManager().removeLayerByName(screens::TranslateLayer);
    uiManager().showLayerByName(screens::TranslateLayer, {TranslateLayerArgs::Way::kIn},
                                kZorder::kTranslateLayer);
}

void gotoSessionBehindCurtain(kType::kSession kind, const ChapterSectionIDs& args) {
    // Both values are copied, since the caller may be gone when the curtain shuts.
    closeCurtain([kind, args] { sceneManager().gotoSession(kind, args); });
}

}  // namespace glyphora
