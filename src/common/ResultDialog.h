#pragma once

#include <string>

#include "data/LevelRows.h"
#include "screen/Screens.h"

namespace glyphora {

/// What the results of both modes share. A result stands over the dimmed board without growing in, counts
/// the finished level, takes taps once its entry animation has given way to its loop, and leads on through
/// the curtain. Its layout has the animations "born" and "born1", each ending in a finish event, and "loop"
/// and "loop1".
class ResultDialog : public Dialog {
public:
    void update(float dt) override;

protected:
    enum class Entry { kBorn, kBorn1 };

    using Dialog::Dialog;

    /// Takes the level's row and counts the level as finished.
    void initData() override;
    /// Hides the banner, plays the fanfare and reports the balance and the time played.
    void initContrl() override;

    /// The entry animation has ended.
    virtual void onLoopStarted() = 0;
    /// A touch that began during the loop has ended at `point`.
    virtual void onTap(Vec2 point) = 0;

    void playEntry(Entry entry);
    bool isLooping() const { return _pCsb->isPlaying(_pLoopAnimationName); }
    /// The prince rises into `holder` with a balloon for each life, and stays there.
    static void showPrince(engine::Node& holder, int lives, Callback onArrived = {});
    /// Opens the milestone that this level's finish has reached, if there is one.
    static void openMilestoneIfReached();
    /// Closes the curtain and, behind it, leaves for whatever follows the level.
    void leadOn(kType::kADSPosition interstitial);

    const SectionInfo* _pCurSectionInfo = nullptr;
    int _nSecondsPlayed = 0;

    bool onTouchBegin(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

private:
    void showStartAni() override { dimBackground(); }
    void showEndAni() override { closeOver(); }
    void onFrameEvent(FrameEventFlags flags) override;

    std::string _pLoopAnimationName = "loop";
    bool _bTouchCounts = false;
};

}  // namespace glyphora
