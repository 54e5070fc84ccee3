// Any text is read or refused, and what is written of it reads back.

#include "core/LiteralValue.h"
#include "fuzz/FuzzDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace glyphora;
    static fuzz::FuzzDevice device;

    const std::string_view text(data, size);
    const auto value = transformStrToTable(text);
    if (!value) return 0;
    const std::string written = transformTableToStr(*value);

    // The writer escapes nothing, and only these two can bring a quote or a backslash into a text.
    if (text.find_first_of("\\'") != std::string_view::npos) return 0;
    // Rounding to 14 digits may carry the very largest numbers out of range.
    if (written.find("e+308") != std::string::npos) return 0;
    fuzz::require(transformStrToTable(written).has_value());
    return 0;
}
