#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Client.h"
#include "platform/Services.h"

namespace glyphora {

struct ApplicationOptions {
    std::string resourceFolder;
    /// Build settings to replace, by name.
    std::vector<std::pair<std::string, std::string>> settings;
    /// Runs when every manager exists and nothing has been read from the store or sent yet.
    std::function<void()> beforeStart;
};

/// One run of the game. It owns every manager, so destroying it and making another on the same services is
/// a restart. Only one may exist at a time, and the services must outlive it.
class Application : public host::Client {
public:
    /// Boots and enters the splash session. Throws when a table is unusable or a setting unknown.
    Application(const platform::Services& services, const ApplicationOptions& options);
    ~Application() override;

    platform::InputSink& input() override;
    bool isTyping() const override;
    void tick(float dt) override;
    void draw() override;
    bool hasEnded() const override;
    float frameInterval() const override;

private:
    struct Foundation;
    struct Managers;

    void start();

    std::unique_ptr<Foundation> _pFoundation;
    std::unique_ptr<Managers> _pManagers;
};

}  // namespace glyphora
