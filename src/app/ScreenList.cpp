#include "app/ScreenList.h"

#include "app/DebugLayer.h"
#include "app/GMToolLayer.h"
#include "board/DesktopLayer.h"
#include "board/EitherLookupDialog.h"
#include "common/AlertDialog.h"
#include "common/LoadingLayer.h"
#include "common/SplashLayer.h"
#include "common/TranslateLayer.h"
#include "common/WaitingLayer.h"
#include "menus/GameCareerDialog.h"

namespace glyphora {

ScreenRegistry listScreens() {
    ScreenRegistry registry;
    registry.add<AlertDialog>(screens::AlertDialog);
    registry.add<DesktopLayer>(screens::DesktopLayer);
    registry.add<GameCareerDialog>(screens::GameCareerDialog);
    registry.add<GMToolLayer>(screens::GMToolLayer);
    registry.add<DebugLayer>(screens::DebugLayer);
    registry.add<EitherLookupDialog>(screens::EitherLookupDialog);
    registry.add<LoadingLayer>(screens::LoadingLayer);
    registry.add<SplashLayer>(screens::SplashLayer);
    registry.add<TranslateLayer>(screens::TranslateLayer);
    registry.add<WaitingLayer>(screens::WaitingLayer);
    return registry;
}

}  // namespace glyphora
