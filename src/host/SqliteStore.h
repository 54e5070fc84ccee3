#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "platform/Diagnostics.h"
#include "platform/Store.h"

namespace host {

/// The store as an SQLite file. Values are served from memory; `commit` writes what changed in one
/// transaction, and nothing else ever writes, not even the destructor.
///
/// A damaged file is renamed and the store starts empty. When a commit fails, as on a full disk, the game
/// plays on and every later commit tries again.
class SqliteStore : public platform::Store {
public:
    /// Throws `HostError` when the file can be neither read nor made.
    SqliteStore(std::string path, platform::Diagnostics& diagnostics);
    ~SqliteStore() override;

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void erase(const std::string& key) override;
    void commit() override;

private:
    class Database;

    void load();
    std::string setAside();

    std::string _strPath;
    platform::Diagnostics& _diagnostics;
    std::unique_ptr<Database> _pDatabase;
    std::unordered_map<std::string, std::string> _tValues;
    std::set<std::string> _tChangedKeys;
    bool _bFailing = false;
};

}  // namespace host
