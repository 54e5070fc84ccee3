#pragma once

#include <memory>
#include <string>

#include "host/Client.h"
#include "host/Options.h"
#include "platform/Services.h"

namespace host {

/// The desktop in the role of a phone: a window, every service, and the frame loop. It must outlive the
/// game that runs on it.
class Desktop {
public:
    /// Throws `HostError` when there is no display or the profile cannot be used.
    explicit Desktop(const Options& options);
    ~Desktop();

    /// For `platform::ActiveServices`.
    platform::Services services();
    /// `res` beside the executable.
    static std::string resourceFolder();

    /// Runs frames until the client has ended or the window is closed.
    void run(Client& client);

private:
    struct Components;

    std::unique_ptr<Components> _pComponents;
};

}  // namespace host
