#pragma once

#include <iterator>
#include <utility>

#include "platform/Random.h"

namespace level_maker {

/// Unlike `std::shuffle`, gives the same order with every standard library.
template <class List>
void shuffle(List& list, platform::Random& random) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[random.between(0, last)]);
    }
}

}  // namespace level_maker
