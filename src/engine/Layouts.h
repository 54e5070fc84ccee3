#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Element.h"
#include "platform/Singleton.h"

namespace engine {

class View;

/// Builds views from layout files. Each file is parsed once a run. docs/layouts.md describes the format.
class Layouts : public platform::Singleton<Layouts> {
public:
    /// Gives an empty view for a file that is missing or malformed, and reports it.
    std::unique_ptr<View> build(const std::string& file);

private:
    std::map<std::string, Element> _tParsed;
};

}  // namespace engine
