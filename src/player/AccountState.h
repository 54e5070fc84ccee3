#pragma once

#include <cstdint>
#include <string>

namespace glyphora {

/// Who the player is to the servers, and what the servers and the store have said.
class AccountState {
public:
    std::int64_t _nUid = 0;       ///< 0 until the account service issues one.
    std::string _strFid = "0";    ///< The social id, "0" for none.
    std::string _lastAppVersion;  ///< As an earlier run stored it.
    bool _mainLayerShowPrince = false;

    // Not stored: the login sets these when the server names a newer version.
    bool _bHasNewVersion = false;
    bool _bShowVersionTip = false;

    bool hasSocialID() const { return _strFid != "0"; }

    void saveUID(std::int64_t uid);
    void saveFID(const std::string& fid);
    /// Stores this build's version. `_lastAppVersion` stays as it was loaded.
    void saveAppVersion();
    void saveMainLayerPrinceNeedShow();
    void saveRatedAppFlag();
    bool getRatedAppFlag() const;

protected:
    void load();
};

}  // namespace glyphora
