/*
 * Downloads archives from a local server into a profile folder and checks that an update is
 * installed whole or not at all. Each test compares the folder's files and the reported outcomes
 * after polling. The Transfer that start() returns stands for the download: while it is held the
 * work goes on, and dropping it abandons the work.
 */
#include <gmock/gmock.h>

#include "Polling.h"
#include "host/ZipDownloader.h"
#include "host/ZipUnpacker.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/TemporaryFolder.h"
#include "support/LoopbackServer.h"
#include "support/ZipArchive.h"

namespace host {
namespace {

using namespace testing;
using platform::DownloadError;
using support::Reply;
using support::zipArchive;
using Outcome = std::optional<DownloadError>;

// Overwrites a file that the fixture has put in place, so an archive installed only in part shows
// in old.txt.
const support::ZipEntry kReplacement{"old.txt", "replaced"};

class Downloader : public Test {
protected:
    Downloader() {
        profile.write("download/old.txt", "old");
        profile.write("download/sheets/kept.png", "kept");
    }

    // A success is recorded as an empty Outcome and a failure as its error, so a list of one
    // element also proves that there was a single report. The outcomes start afresh here, while
    // progress adds up over the downloads of a test.
    std::unique_ptr<platform::Transfer> start(Reply reply) {
        server.answer("/package.zip", std::move(reply));
        outcomes.clear();
        return downloader.download({.url = server.url("/package.zip"),
                                    .folder = profile / "download/",
                                    .onProgress = [this](int percent) { progress.push_back(percent); },
                                    .onSuccess = [this] { outcomes.emplace_back(); },
                                    .onError = [this](DownloadError error) { outcomes.push_back(error); }});
    }

    // Holds the transfer until the downloader is idle, since letting go of it earlier would
    // abandon the download.
    std::vector<Outcome> download(Reply reply) {
        const auto transfer = start(std::move(reply));
        EXPECT_TRUE(pollUntilIdle(downloader));
        return outcomes;
    }

    pilot::TemporaryFolder profile;
    support::LoopbackServer server;
    pilot::RecordingDiagnostics diagnostics;
    ZipDownloader downloader{diagnostics};
    std::vector<int> progress;
    std::vector<Outcome> outcomes;
};

TEST_F(Downloader, AddsAndReplacesFilesAndLeavesTheRest) {
    EXPECT_THAT(
        download({.body = zipArchive({kReplacement, {"a/"}, {"a/b/new.txt", "new"}, {"./empty", ""}})}),
        ElementsAre(std::nullopt));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_THAT(
        profile.files(),
        UnorderedElementsAre(Pair("download/old.txt", "replaced"), Pair("download/a/b/new.txt", "new"),
                             Pair("download/empty", ""), Pair("download/sheets/kept.png", "kept")));
}

TEST_F(Downloader, ChangesNothingUnlessTheWholeArchiveIsGood) {
    // The bad entry comes last, so two good files have been read before it is met. Installing
    // entries as they come would leave "replaced" or fresh/file behind.
    const auto withGoodStart = [](support::ZipEntry entry) {
        return Reply{.body = zipArchive({kReplacement, {"fresh/file", "fresh"}, std::move(entry)})};
    };
    const std::string good = zipArchive({kReplacement, {"text", std::string(1000, 'a') + "end"}});
    std::string flipped = good;
    // Changes one bit four bytes after the four-letter name, in the content, so that the archive's
    // structure stays whole.
    flipped[good.find("text") + 8] ^= 0x10;

    // Rows without an error of their own expect kUncompress. The bomb's zeros alone are kMaxBytes
    // long, and the good entries add 13 bytes. In the truncated case the 30 missing bytes include
    // the ZIP end record, which is at least 22 bytes long.
    const struct {
        const char* name;
        Reply reply;
        DownloadError error = DownloadError::kUncompress;
    } cases[] = {
        {"climbing", withGoodStart({"../save.db", "x"})},
        {"climbing later", withGoodStart({"a/../../../save.db", "x"})},
        {"climbing with backslashes", withGoodStart({"..\\save.db", "x"})},
        {"absolute", withGoodStart({profile / "save.db", "x"})},
        {"link", withGoodStart({"link", "..", true})},
        {"one name twice", withGoodStart({"./old.txt", "x"})},
        {"bomb", withGoodStart({"zeros", std::string(ZipUnpacker::kMaxBytes, '\0')})},
        {"damaged content", {.body = flipped}},
        {"truncated", {.body = good.substr(0, good.size() - 30)}},
        {"garbage", Reply::garbage()},
        {"empty", {}},
        {"file in a folder's place", withGoodStart({"sheets", "x"}), DownloadError::kCreateFile},
        {"folder in a file's place", withGoodStart({"sheets/kept.png/x", "x"}), DownloadError::kCreateFile},
        {"refused", {503, good}, DownloadError::kNetwork},
        {"cut off", Reply::cutOff(good), DownloadError::kNetwork},
    };
    // Taken once for all cases, as each must leave the folder as it found it.
    const auto before = profile.files();
    for (const auto& [name, reply, error] : cases) {
        EXPECT_THAT(download(reply), ElementsAre(error)) << name;
        EXPECT_TRUE(profile.files() == before) << name;
    }
}

TEST_F(Downloader, AbandonedWhileUnpackingChangesAndReportsNothing) {
    const auto before = profile.files();
    // At 8 MiB, unpacking takes long enough to be still under way when the transfer is dropped.
    auto transfer = start({.body = zipArchive({kReplacement, {"large", std::string(8 << 20, 'x')}})});
    // Progress counts the download, so 100 means that the archive is here and not yet that it is
    // installed.
    ASSERT_TRUE(pollUntil(downloader, [&] { return !progress.empty() && progress.back() == 100; }));
    transfer.reset();
    // Gives a late result the chance to be reported, which must not happen any more.
    downloader.poll();
    EXPECT_FALSE(downloader.isBusy());
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(profile.files() == before);
}

}  // namespace
}  // namespace host
