#pragma once

#include "themes/ThemeRow.h"

namespace glyphora {

/// One background of the unfolded theme. Number 0 is the "+" row, for a picture of the player's own.
class ThemeSelectSubItemNode : public ThemeRow {
public:
    ThemeSelectSubItemNode(ThemePicker& picker, const ThemeInfo& theme, int background)
        : ThemeRow("ThemeSelectSubItemNode", picker, theme, background) {}

private:
    void initView() override;
};

}  // namespace glyphora
