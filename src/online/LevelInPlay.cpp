/*
 * Asks the registered holder for its row at every call, so nothing is cached when the level
 * changes.
 */
#include "online/LevelInPlay.h"

#include "data/LevelRows.h"

namespace glyphora {

const SectionInfo* LevelInPlay::currentRow() {
    return Registration::hasInstance() ? Registration::getInstance().holder.rowInPlay() : nullptr;
}

int LevelInPlay::currentSectionID() {
    const SectionInfo* row = currentRow();
    return row ? row->ID : 0;
}

}  // namespace glyphora
