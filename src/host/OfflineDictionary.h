#pragma once

#include "host/TransferList.h"

namespace host {

/// Stands in for an online dictionary that has no address. It answers `/browse/WORD` itself, with a page
/// made from the definitions that come with the game, and passes every other request on.
class OfflineDictionary : public platform::Http {
public:
    OfflineDictionary(platform::Http& network, const std::string& resourceFolder);

    std::unique_ptr<platform::Transfer> send(platform::HttpRequest request, Completion done) override;
    void poll() override;
    bool isBusy() const override { return !_tLookUps.isEmpty() || _network.isBusy(); }

private:
    struct LookUp {
        std::string word;
        Completion done;
    };

    platform::HttpResponse answer(const std::string& word);

    platform::Http& _network;
    std::string _strFile;
    std::string _strLines;  ///< Read at the first look-up. A line break stands before each line.
    TransferList<LookUp> _tLookUps;
};

}  // namespace host
