#pragma once

#include "data/ThemeInfo.h"
#include "engine/Button.h"
#include "screen/Node.h"

namespace glyphora {

/// What the rows ask of the picker that holds them.
class ThemePicker {
public:
    /// Makes a background the one in force, and its theme with it.
    virtual void changeTheme(int themeID, int background) = 0;
    /// Folds the theme at that list position, from 1, if it is the unfolded one, else unfolds it.
    virtual void showSubItemByIndex(int index) = 0;
    virtual void pickOwnPicture(int themeID) = 0;
    /// False for a moment after the opening, while the tap that opened the picker may still be repeated.
    virtual bool takesThemeTaps() const = 0;

protected:
    ~ThemePicker() = default;
};

/// A row of the picker. It hangs below its origin, which is its upper left, and may have a background that a
/// reward video unlocks.
class ThemeRow : public WithView<Node> {
public:
    const ThemeInfo& getTheme() const { return _theme; }

protected:
    /// `background` is the one that the row stands for, or 0 when it stands for none of the theme's.
    ThemeRow(const std::string& name, ThemePicker& picker, const ThemeInfo& theme, int background)
        : WithView(name), _picker(picker), _theme(theme), _nSubIndex(background) {}

    void initCsbInterface() override;
    /// Chooses the background or, while it is locked, offers the video.
    void chooseBackground();
    bool isVideoLocked() const { return _pButtonVideo->isVisible(); }
    int background() const { return _nSubIndex; }
    ThemePicker& picker() const { return _picker; }

private:
    void showAdUnlock();

    ThemePicker& _picker;
    const ThemeInfo& _theme;
    const int _nSubIndex;
    Handle<engine::Button> _pButtonVideo;
};

}  // namespace glyphora
