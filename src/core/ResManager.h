#pragma once

#include <map>
#include <string>

#include "platform/Singleton.h"

namespace glyphora {

/// Loads and releases sets of sprite sheets. The set P is the files P1.plist, P2.plist and so on, as far as
/// they exist. Each sheet is counted, and stays loaded until its last user has let go.
class ResManager : public platform::Singleton<ResManager> {
public:
    void addFramesAndTextures(const std::string& prefix);
    void removeFramesAndTextures(const std::string& prefix);

    /// Loads every sound, and the sheets that every level needs, for the rest of the run.
    void preLoadCache();

private:
    std::map<std::string, int> _tResNameRef;
};

/// Holds a set of sheets for as long as it lives. Assigning a new one loads that before the old is released.
class SheetSet {
public:
    SheetSet() = default;
    explicit SheetSet(std::string prefix);
    SheetSet(SheetSet&& other) noexcept { _strPrefix.swap(other._strPrefix); }
    SheetSet& operator=(SheetSet other) noexcept;
    ~SheetSet();

private:
    std::string _strPrefix;
};

}  // namespace glyphora
