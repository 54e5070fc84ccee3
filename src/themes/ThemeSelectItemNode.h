#pragma once

#include "engine/CheckBox.h"
#include "engine/LoadingBar.h"
#include "platform/Network.h"
#include "themes/ThemeRow.h"

namespace glyphora {

/// One theme of the picker. A tap downloads it while its package is missing, and otherwise chooses it or,
/// when it has several backgrounds, unfolds them.
class ThemeSelectItemNode : public ThemeRow {
public:
    ThemeSelectItemNode(ThemePicker& picker, const ThemeInfo& theme, int index);

    /// Its position in the list of themes, from 1.
    int getIndex() const { return _nIndex; }
    void showUnfolded(bool unfolded);
    void cancelDownload() { _pAssetsManager.reset(); }

private:
    void initView() override;
    void onExit() override;

    void onThemeTapped();
    void updateFromUrl();
    void showPackageState();

    const int _nIndex;
    Handle<engine::Button> _pButtonTheme;
    Handle<engine::Button> _pButtonDownload;
    Handle<engine::Node> _pImageLoading;
    Handle<engine::LoadingBar> _pLoadingBar;
    Handle<engine::Node> _pBadge;
    Handle<engine::CheckBox> _pCheckBox;
    /// Set while the package downloads.
    std::unique_ptr<platform::Transfer> _pAssetsManager;
};

}  // namespace glyphora
