#pragma once

#include <optional>

#include "core/StateMachine.h"

namespace glyphora {

class LetterNode;

using LetterState = kType::kState::kLetter;

struct LetterStateArgs {
    /// For `kAppear`: the tile's new place.
    std::optional<platform::Vec2> posDes;
};

/// The phases of a tile's life, each with its motion and its answer to a touch. It starts idle.
class LetterStateMachine : public StateMachine<LetterNode, LetterState, LetterStateArgs> {
public:
    explicit LetterStateMachine(LetterNode& master);
};

}  // namespace glyphora
