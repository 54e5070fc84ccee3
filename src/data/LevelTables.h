#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/LevelRows.h"
#include "platform/Singleton.h"

namespace glyphora {

/// The chapter, level and crossword tables of both modes, by table name ("TableCrossSection2EN"). A table is
/// read when it is first asked for, and its rows then stay where they are for as long as the application
/// runs. A table that is missing or malformed is reported once and gives null.
class LevelTables : public platform::Singleton<LevelTables> {
public:
    const ChapterTable* chapters(const std::string& name);
    const SectionTable* sections(const std::string& name);
    const CrossSectionTable* crossSections(const std::string& name);

private:
    std::map<std::string, std::optional<ChapterTable>> _tChapterTables;
    std::map<std::string, std::optional<SectionTable>> _tSectionTables;
    std::map<std::string, std::optional<CrossSectionTable>> _tCrossSectionTables;
};

}  // namespace glyphora
