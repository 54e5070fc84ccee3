#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

// Small helpers for chance, lists and the kind of device.
namespace glyphora {

/// A whole number from `low` to `high`, both included; 0 when `low` lies above `high`.
int getRandomNumBetween(int low, int high);

/// The list must not be empty.
template <class List>
const auto& randomItem(const List& list) {
    return list[getRandomNumBetween(0, static_cast<int>(std::size(list)) - 1)];
}

template <class List, class Item>
bool contains(const List& list, const Item& item) {
    for (const auto& candidate : list) {
        if (candidate == item) return true;
    }
    return false;
}

/// Sorts ascending by a field, by selection. Of equal items the last is picked first, so three equal items
/// a, b, c come out as c, a, b; the order of the theme picker's rows follows from that.
template <class Item, class Key>
void selectSortByKeyName(std::vector<Item>& list, Key key) {
    for (auto place = list.begin(); place != list.end(); ++place) {
        auto smallest = place;
        for (auto item = place; item != list.end(); ++item) {
            if (std::invoke(key, *item) <= std::invoke(key, *smallest)) smallest = item;
        }
        if (smallest != place) std::swap(*place, *smallest);
    }
}

bool isAndroidMobilePlatform();
/// An iPhone or an iPad.
bool isIOSMobilePlatform();
bool isMobilePlatform();

}  // namespace glyphora
