#pragma once

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Singleton.h"
#include "screen/Screens.h"

namespace glyphora {

/// Opens layers and dialogs by name, lists them in the order in which their creation finished, and updates
/// them once a frame. A screen is dropped from its list when it leaves the scene.
class UIManager : public platform::Singleton<UIManager> {
public:
    explicit UIManager(ScreenRegistry registry);

    const ScreenRegistry& getRegistry() const { return _registry; }

    template <class Args>
    Handle<Layer> showLayerByName(ScreenName<Layer, Args> name, std::type_identity_t<Args> args = {},
                                  int zOrder = kZorder::kNormalLayer) {
        const int index = ++_nUIIndex;
        return list(_tLayers, _registry.create(name, std::move(args)), index, zOrder);
    }
    template <class Args>
    Handle<Dialog> showDialogByName(ScreenName<Dialog, Args> name, std::type_identity_t<Args> args = {},
                                    int zOrder = kZorder::kNormalDialog) {
        const int index = ++_nUIIndex;
        ++_nDialogsInCreation;
        std::unique_ptr<Dialog> dialog = _registry.create(name, std::move(args));
        --_nDialogsInCreation;
        return list(_tDialogs, std::move(dialog), index, zOrder);
    }

    /// The oldest listed screen of that name, or null.
    Layer* getLayerByName(std::string_view name) const;
    Dialog* getDialogByName(std::string_view name) const;
    template <class Class>
    Class* getDialogByName(std::string_view name) const {
        return dynamic_cast<Class*>(getDialogByName(name));
    }
    const std::vector<Handle<Layer>>& getLayers() const { return _tLayers; }
    const std::vector<Handle<Dialog>>& getDialogs() const { return _tDialogs; }

    /// Both remove every listed screen of that name at once.
    void removeLayerByName(std::string_view name);
    void removeDialogByName(std::string_view name);
    /// Closes the dialog that the Back key may close and returns its name, or "" when there is none.
    std::string removeTopMostDialog();
    /// Closes every dialog. They leave the list at once; the one named `keep` only when it leaves the scene.
    void removeAllDialogs(std::string_view keep = {});

    /// Makes the level select, hidden, for the rest of the run.
    void initCacheDialogs();
    Handle<Dialog> showCachedDialogByName(std::string_view name);

    /// The dialogs that are listed or being made, without the cached ones.
    int getShowingDialogRef() const;
    /// Whether a listed dialog is up.
    bool isDialogShowing() const;

    /// The waiting overlay is up while more waits were added than ended.
    void addWaitingLayerRef();
    void subWaitingLayerRef();

    void update(float dt);

private:
    template <class Kind>
    Handle<Kind> list(std::vector<Handle<Kind>>& screens, std::unique_ptr<Kind> screen, int index,
                      int zOrder) {
        if (!screen) return nullptr;
        screen->_nUIIndex = index;
        const Handle<Kind> listed = screens.emplace_back(*screen);
        engine::Director::getInstance().getScene().addChild(std::move(screen), zOrder);
        return listed;
    }

    ScreenRegistry _registry;
    std::vector<Handle<Layer>> _tLayers;
    std::vector<Handle<Dialog>> _tDialogs;
    EventManager::Subscription _pRemovalListener;
    int _nUIIndex = 0;
    int _nDialogsInCreation = 0;
    int _nWaitingLayerRef = 0;
};

inline UIManager& uiManager() {
    return UIManager::getInstance();
}

}  // namespace glyphora
