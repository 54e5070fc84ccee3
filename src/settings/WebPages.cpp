/*
 * Hands an address to the platform to open, or logs a line and does nothing when it is empty.
 */
#include "settings/WebPages.h"

#include "core/Log.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"

namespace glyphora {

void openPage(const std::string& address) {
    if (address.empty()) return cclog("The page is not opened: this build has no address for it");
    cst::helpFunc().openURL(address);
}

}  // namespace glyphora
