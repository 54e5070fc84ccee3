#pragma once

#include <functional>

#include "level/Praise.h"
#include "screen/Node.h"

namespace glyphora {

/// The word of praise for a run of correct words. It plays once, calls back and removes itself. Each word has
/// a layout and a sheet of its own, and is named after them: "FloatGreatNode".
class PraiseFloat : public WithView<Node> {
public:
    /// The callback may be empty.
    PraiseFloat(const Praise& praise, std::function<void()> overCallFunc);

private:
    void initView() override;
    void initContrl() override;
    void onFrameEvent(FrameEventFlags flags) override;

    const Praise& _praise;
    std::function<void()> _funcCallBack;
};

}  // namespace glyphora
