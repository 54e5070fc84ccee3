#pragma once

#include "engine/ScrollView.h"
#include "screen/Dialog.h"
#include "themes/ThemeSelectItemNode.h"

namespace glyphora {

struct ThemeSelectDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::ScrollView> ScrollView_theme = child("ScrollView_theme");
    Handle<engine::Button> Button_close = child("Button_close");
};

/// Lists the themes, with the backgrounds of one of them unfolded. A choice is applied behind the curtain,
/// where the picker and the settings dialog beneath it are removed.
class ThemeSelectDialog : public WithView<Dialog, ThemeSelectDialogViewCsb>, private ThemePicker {
public:
    ThemeSelectDialog() : WithView("ThemeSelectDialog") {}

    void update(float dt) override;

private:
    void initView() override;
    void initContrl() override;

    void changeTheme(int themeID, int background) override;
    void showSubItemByIndex(int index) override;
    void pickOwnPicture(int themeID) override;
    bool takesThemeTaps() const override;

    void refreshItemView();
    void addBackgroundRows(const ThemeInfo& theme, std::vector<Handle<ThemeRow>>& rows);
    void refreshScrollContentSize(const std::vector<Handle<ThemeRow>>& rows);
    void scrollTo(const ThemeRow& row, int rowsAbove);
    void takePickedPicture();

    const SheetSet _themePictures{"ThemesItemPicsRes"};
    const SheetSet _backgroundPictures{"ThemesItem1PicsRes"};
    std::vector<Handle<ThemeSelectItemNode>> _tThemeItems;
    std::vector<Handle<ThemeRow>> _tThemeSubItems;
    Handle<engine::Node> _pSpriteSelected;
    int _nLastUnfoldIndex = 0;  ///< The list position of the unfolded theme; 0 while none is.
    /// While a picture is awaited, the theme whose "+" row was tapped.
    std::optional<int> _waitImageData;
    float _nThemeButtonTouchInterval = 0;
};

}  // namespace glyphora
