/*
 * Answers questions of chance and of the kind of device through the platform's services.
 */
#include "core/Helpers.h"

#include "platform/HelpFunc.h"
#include "platform/Random.h"
#include "platform/Services.h"

namespace glyphora {

int getRandomNumBetween(int low, int high) {
    // The 0 for a reversed range may lie outside the bounds. For an empty list randomItem asks for
    // 0 to -1 and would index with that 0, hence its precondition.
    return low <= high ? platform::services().random.between(low, high) : 0;
}

bool isAndroidMobilePlatform() {
    return cst::helpFunc().getTargetPlatform() == cst::TargetPlatform::kAndroid;
}

bool isIOSMobilePlatform() {
    const cst::TargetPlatform target = cst::helpFunc().getTargetPlatform();
    return target == cst::TargetPlatform::kIPhone || target == cst::TargetPlatform::kIPad;
}

bool isMobilePlatform() {
    return isAndroidMobilePlatform() || isIOSMobilePlatform();
}

}  // namespace glyphora
