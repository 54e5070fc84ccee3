#pragma once

#include "screen/SessionCreator.h"

namespace glyphora {

/// Builds a level of either mode: its state, its theme, the board and the controls.
class GamingSessionCreator : public SessionCreator {
public:
    GamingSessionCreator();

    void clearCache() override;
    bool onBackKey() override;

private:
    void recordEntry() const;
    void takeUpLevel() const;
};

}  // namespace glyphora
