#pragma once

#include <cstdlib>
#include <map>

#include "engine/Files.h"
#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"

namespace fuzz {

/// Stops the fuzzer, which then keeps the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

/// Services for a fuzzer's whole run. Nothing in them grows from one
/// input to the next: diagnostics are dropped, and the store is a map to be cleared.
class FuzzDevice : platform::Diagnostics, platform::Store {
public:
    std::map<std::string, std::string> stored;

    void forgetRecordings() {
        _device.bridge().takeCalls();
        _device.audio().takeSounds();
    }

    /// Puts a file where a download would.
    void download(const std::string& name, std::string_view content) const {
        _profile.write("download/" + name, std::string(content));
    }

private:
    /// Small, to be drawn fast.
    static constexpr platform::Size kFrame{68, 136};

    void print(std::string_view) override {}
    void missing(std::string_view, std::string_view) override {}

    std::optional<std::string> get(const std::string& key) const override {
        return stored.contains(key) ? std::optional(stored.at(key)) : std::nullopt;
    }
    void set(const std::string& key, const std::string& value) override { stored[key] = value; }
    void erase(const std::string& key) override { stored.erase(key); }
    void commit() override {}

    platform::Services services() {
        const platform::Services real = _device.services();
        return {real.clock, real.random, *this,     *this,           real.canvas,
                real.fonts, real.audio,  real.http, real.downloader, real.bridge};
    }

    pilot::TemporaryFolder _profile;
    pilot::Device _device{{.profile = _profile.path(), .model = {.frame = kFrame}, .time = 1735732800}};
    platform::ActiveServices _services{services()};
    engine::Files _files{_device.downloadFolder(), _device.resourceFolder()};
};

}  // namespace fuzz
