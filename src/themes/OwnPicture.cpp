/*
 * Stores a picked picture as the Base64 text it came in, once that text has proved to decode. It
 * goes to a draft first, so a failed write does not touch the earlier file.
 */
#include "themes/OwnPicture.h"

#include <cstdio>
#include <fstream>

#include "core/Log.h"
#include "level/Board.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"

namespace glyphora {

bool saveOwnPicture(const std::string& text) {
    if (!cst::helpFunc().textureFromBase64Image(text)) {
        cclog("The picked file is not a picture");
        return false;
    }
    const std::string file = cst::helpFunc().createDownloadDir() + "/" + strOwnBackgroundFile;
    const std::string draft = file + ".new";
    // The flush must precede the rename, as the temporary stream is closed only after the whole
    // condition.
    if ((std::ofstream(draft, std::ios::binary) << text << std::flush) &&
        std::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    cclog(file + ": cannot be written");
    return false;
}

}  // namespace glyphora
