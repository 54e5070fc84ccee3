#pragma once

namespace glyphora {

/// In builds up to version 1.4.4, deletes the stale downloaded theme catalogue, once per installation.
/// It has to run before the tables are loaded.
void versionPatchFn();

}  // namespace glyphora
