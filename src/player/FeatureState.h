#pragma once

namespace glyphora {

/// Which of the level's controls the player has been given, and how far the tutorial has come.
/// Each language has its own.
class FeatureState {
public:
    bool _strExtraWordsActivedState = false;
    bool _strHintActivedState = false;
    bool _strSuperHintActivedState = false;   ///< The super-hint button shows.
    bool _strSuperHintsActivedState = false;  ///< Its introduction has played.
    bool _strFreeNodeActivedState = false;    ///< The free-coins button has made its arrival.
    int _nCurHowID = 0;  ///< The position of the next row of `tableHowToPlay()` that is due.

    /// Gives each button that the furthest level has reached. With `reset`, takes the others away.
    void checkSaveAllUIActivedStateYes(bool reset = false);

    void saveExtraWordsActivedState(bool active);
    void saveHintActivedState(bool active);
    void saveSuperHintState(bool active);
    void saveSuperHintsActivedState(bool played);
    void saveFreeNodeActivedState(bool arrived);
    void saveMenuButtonRedPointState(bool lit);
    bool getMenuButtonRedPointState() const;
    void saveCurHowIDAdd();

protected:
    void load();
};

}  // namespace glyphora
