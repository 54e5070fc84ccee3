#pragma once

#include <map>

#include "sheet_packer/Sources.h"

namespace sheet_packer {

/// Turns the art language of docs/art.md into plain SVG elements: fills in variables, unrolls loops and
/// calls templates. Throws with the file and line of a fault.
class Expander {
public:
    explicit Expander(const Sources& sources);

    /// Appends what all the files come to (frames and definitions) to `target`, weakest first.
    void expandInto(pugi::xml_node target);

private:
    /// What is in view at one place of a source.
    struct Scope {
        std::map<std::string, std::string> variables;
        /// Inside a template: the element that called it and that element's scope, for `<content/>`.
        pugi::xml_node caller;
        const Scope* callerScope = nullptr;
    };

    void expandChildren(pugi::xml_node parent, Scope scope, pugi::xml_node target);
    void expand(pugi::xml_node node, Scope& scope, pugi::xml_node target);
    void expandElement(pugi::xml_node node, Scope& scope, pugi::xml_node target);
    void unroll(pugi::xml_node loop, Scope scope, pugi::xml_node target);
    void call(pugi::xml_node definition, pugi::xml_node caller, const Scope& scope, pugi::xml_node target);
    std::string fill(const char* text, const Scope& scope, int depth = 0) const;

    const Sources& _sources;
    std::map<std::string, std::string> _tGlobals;
    std::map<std::string, pugi::xml_node> _tTemplates;
    int _nDepth = 0;
};

}  // namespace sheet_packer
