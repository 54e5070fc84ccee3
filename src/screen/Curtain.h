#pragma once

#include "screen/Screens.h"

// The curtain hides every change of screen. While it is there, nothing below it takes touches.
namespace glyphora {

/// Closes the curtain and runs `behind` once it is shut. The Back key may close the caller meanwhile, and
/// `behind` still has to lead on, so it must not touch the caller.
void closeCurtain(Callback behind);
/// Replaces a closed curtain by one that opens.
void openCurtain();
/// Closes the curtain and switches; the new session opens it again.
void gotoSessionBehindCurtain(kType::kSession kind, const ChapterSectionIDs& args = {});

}  // namespace glyphora
