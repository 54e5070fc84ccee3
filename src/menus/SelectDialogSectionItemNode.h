#pragma once

#include "data/LevelRows.h"
#include "menus/SelectDialogRow.h"

namespace glyphora {

struct SelectDialogSectionItemNodeViewCsb : SelectDialogRowViewCsb {
    using SelectDialogRowViewCsb::SelectDialogRowViewCsb;

    Handle<engine::Node> Sprite_finish = child("Sprite_finish");
    // These two are pictures on the face, which takes their touches.
    Handle<engine::Node> Button_retry = child("Button_retry");
    Handle<engine::Node> Button_play = child("Button_play");
};

/// A level in the level select. A tap plays it, unless it is locked.
class SelectDialogSectionItemNode : public WithView<Node, SelectDialogSectionItemNodeViewCsb> {
public:
    enum class State { kFinish, kWait, kLock };

    SelectDialogSectionItemNode(int id, State state);

    float getHeight() const { return view().getHeight(); }

private:
    void initView() override;
    void initContrl() override;

    const SectionInfo& _pInfo;
    const State _strState;
};

}  // namespace glyphora
