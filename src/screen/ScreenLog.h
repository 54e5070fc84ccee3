#pragma once

#include "engine/Text.h"

namespace glyphora {

/// The on-screen log: the last diagnostic lines, in the lower left of the screen.
class ScreenLog : public engine::Text {
public:
    ScreenLog();

    /// Null unless the build opens the log.
    static engine::Node* find();

private:
    void onEnter() override;
    /// Shows the lines kept, at full strength.
    void showLines(const std::string& lines);
    void onExit() override;
};

}  // namespace glyphora
