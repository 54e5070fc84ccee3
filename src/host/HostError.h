#pragma once

#include <stdexcept>

namespace host {

/// The game cannot run on this machine or with these options. The message is one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
