#pragma once

namespace glyphora {

/// Credits and shows the gift that is due to a player in their first days, or back after days away. There is
/// at most one a day.
void giveWelcomeGiftIfDue();

}  // namespace glyphora
