// Whatever the theme server answers, the game takes from it a version above 0, or nothing.

#include "core/Text.h"
#include "fuzz/FuzzDevice.h"
#include "themes/ThemeInfoDownloadManager.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static fuzz::FuzzDevice device;

    if (const auto newest = glyphora::maxResource({data, size}))
        fuzz::require(glyphora::parseNumber<double>(newest->version) > 0.0);
    return 0;
}
