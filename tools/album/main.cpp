// Writes a picture of every screen, in two languages and at three shapes. docs/pilot.md describes it.
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "album/Scenes.h"

namespace {

using glyphora::Language;

constexpr const char* kUsage = "usage: album FOLDER [NAME-FILTER]";

constexpr std::pair<Language, const char*> kLanguages[] = {{Language::EN, "en"}, {Language::FR, "fr"}};
const host::DeviceModel kModels[] = {
    {.frame = {683, 1366}}, {.frame = {630, 1366}, .safeTop = 60}, {.frame = {1024, 1366}}};

/// Names the sitting before it starts, so that a crash can be traced to it. Returns whether all was there.
bool take(const album::Scene& scene, album::Sitting sitting, const std::string& name) {
    fmt::print("{}\n", name);
    // Without the flush the name could still sit in the buffer when the game crashes.
    std::fflush(stdout);
    try {
        scene.play(sitting);
    } catch (const std::exception& fault) {
        // One failed sitting does not stop the album; it only turns the exit status into a
        // failure.
        fmt::print(stderr, "{}: FAILED: {}\n", name, fault.what());
        return false;
    }
    const std::set<std::string>& missing = sitting.finish();
    for (const std::string& each : missing) fmt::print(stderr, "{}: MISSING: {}\n", name, each);
    return missing.empty();
}

bool takeAll(const std::filesystem::path& folder, std::string_view filter) {
    std::filesystem::create_directories(folder);
    int sittings = 0;
    bool isWhole = true;
    for (const album::Scene& scene : album::allScenes()) {
        for (const auto& [language, code] : kLanguages) {
            for (const host::DeviceModel& model : kModels) {
                const std::string variant = fmt::format(".{}.{}", code, model.frame.width);
                const std::string name = scene.name + variant;
                // An empty filter is found at position 0 of any name and so takes everything. A
                // filter such as ".fr." takes the French pictures, because it is matched against
                // the whole name, language and width included.
                if (name.find(filter) == std::string::npos) continue;
                ++sittings;
                // take is called whatever isWhole holds, as &= does not skip its right side the
                // way && would.
                isWhole &= take(scene, {language, model, folder / scene.name, variant + ".png"}, name);
            }
        }
    }
    // A filter that matches nothing is an error, lest a mistyped name pass for a complete album.
    if (sittings == 0) throw pilot::PilotError(fmt::format("no scene has \"{}\" in its name", filter));
    return isWhole;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // A first argument that begins with "-" is taken for an option and gives the usage, not a
        // folder of that name.
        if (argc < 2 || argc > 3 || argv[1][0] == '-') throw pilot::PilotError(kUsage);
        return takeAll(argv[1], argc == 3 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
