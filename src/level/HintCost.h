#pragma once

namespace glyphora {

/// Reports the price of a hint or a super hint to the analytics, under the mode in play.
void trackHintCost(int price);

}  // namespace glyphora
