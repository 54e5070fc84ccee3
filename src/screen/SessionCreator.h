#pragma once

#include <functional>
#include <vector>

#include "core/Definitions.h"

namespace glyphora {

/// Builds one kind of session in small steps, of which `SceneManager` runs one a frame.
class SessionCreator {
public:
    virtual ~SessionCreator() = default;

    /// Takes the level to enter, which only the gaming session reads, and starts again from the first step.
    void setArgs(const ChapterSectionIDs& args);
    /// Runs the next step and returns the share of the steps that are done, from above 0 to 100.
    float executeCreateOperation();

    /// The session is being left.
    virtual void clearCache() {}
    /// Acts on the Back key. Returns true when the key should then rest for a moment.
    virtual bool onBackKey();

protected:
    /// Closes the top-most dialog or, when there is none to close, asks whether to leave the game.
    static void closeDialogOrOfferExit();

    std::vector<std::function<void()>> _tCreateOperationFuncs;
    ChapterSectionIDs _tArgs;

private:
    std::size_t _nCurCreateOperationStep = 0;
};

}  // namespace glyphora
