/*
 * Tests what survives on disk: the key-value store through commits, a killed writer, damaged files
 * and a full disk, then the profile's lock and identity, and the text scrambling. Store tests open
 * save.db in a temporary folder, let the store go out of scope and open it again, so that the
 * second look comes from the file and not from memory. Complaints are gathered in the shared
 * diagnostics.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "host/HostError.h"
#include "host/Profile.h"
#include "host/Scramble.h"
#include "host/SqliteStore.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/TemporaryFolder.h"

namespace host {
namespace {

using namespace std::string_literals;
using namespace testing;

class Store : public Test {
protected:
    SqliteStore open() { return SqliteStore(folder / "save.db", diagnostics); }

    pilot::TemporaryFolder folder;
    pilot::RecordingDiagnostics diagnostics;
};

TEST_F(Store, ShowsAWriteAtOnceAndKeepsWhatWasCommitted) {
    // Holds a quote, a NUL and a byte that is not valid UTF-8, so keys and values have to be
    // passed as data with their length, neither pasted into SQL nor cut at the NUL.
    const std::string awkward = "'); DROP TABLE store;--\0\xff"s;
    {
        SqliteStore store = open();
        store.set(awkward, awkward);
        store.set("empty", "");
        store.set("gone", "1");
        EXPECT_EQ(store.get("gone"), "1");
        store.commit();
        store.erase("gone");
        EXPECT_EQ(store.get("gone"), std::nullopt);
        store.commit();
        // Not followed by a commit, so closing the store has to discard it.
        store.set("half a frame", "1");
    }
    const SqliteStore store = open();
    EXPECT_EQ(store.get(awkward), awkward);
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_EQ(store.get("gone"), std::nullopt);
    EXPECT_EQ(store.get("half a frame"), std::nullopt);
}

TEST_F(Store, KilledWhileWritingHoldsTheEndOfSomeFrame) {
    constexpr int kKeys = 20;
    for (int round = 1; round <= 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        // No store is open in the parent at this point, as SQLite does not allow a connection to
        // be carried across a fork.
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteStore store = open();
            for (int frame = round * 1000;; ++frame) {
                for (int key = 0; key < kKeys; ++key) {
                    // All keys of a frame carry the same number. The padding makes a frame about
                    // 60 KB, so a half-written one would show as a mixture of numbers.
                    store.set(std::to_string(key), std::to_string(frame) + std::string(3000, ' '));
                }
                store.commit();
                if (write(progress[1], "+", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, read() returns 0 if the child dies
        // early instead of waiting forever.
        close(progress[1]);
        char signal = 0;
        for (int frame = 0; frame < round; ++frame) ASSERT_EQ(read(progress[0], &signal, 1), 1);
        // A different delay in each round moves the kill to another point of the writing.
        usleep(round * 97);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(progress[0]);

        const SqliteStore store = open();
        std::set<int> frames;
        for (int key = 0; key < kKeys; ++key)
            frames.insert(std::stoi(store.get(std::to_string(key)).value()));
        // One element means that all keys come from one frame. In round 3 the parent has seen
        // frames 3000, 3001 and 3002 committed, so the number must be at least 3002; a later one
        // may have been finished before the kill.
        EXPECT_THAT(frames, ElementsAre(Ge(round * 1000 + round - 1)));
    }
    // The child recorded into its own copy of the diagnostics, so this speaks for the parent's
    // reopening alone.
    EXPECT_THAT(diagnostics.lines(), IsEmpty());
}

TEST_F(Store, SetsEachDamagedFileAsideUntouchedAndStartsAfresh) {
    {
        SqliteStore store = open();
        for (int key = 0; key < 500; ++key) store.set(std::to_string(key), std::string(100, 'v'));
        store.commit();
    }
    const std::string good = folder.read("save.db");
    // No database at all, a file cut in half, and a file of full length with 4096 bytes
    // overwritten behind an intact beginning.
    const std::string damages[] = {
        "not a database, but somebody's only copy of something",
        good.substr(0, good.size() / 2),
        std::string(good).replace(8192, 4096, 4096, '\x55'),
    };
    for (const std::string& damaged : damages) {
        folder.write("save.db", damaged);
        SqliteStore store = open();
        EXPECT_EQ(store.get("0"), std::nullopt);
        store.set("coins", "5");
        store.commit();
    }
    for (int number = 1; const std::string& damaged : damages) {
        const std::string kept = "save.db.damaged-" + std::to_string(number++);
        // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
        EXPECT_TRUE(folder.read(kept) == damaged) << kept;
        EXPECT_TRUE(diagnostics.mentions(kept));
    }
    EXPECT_EQ(open().get("coins"), "5");
}

TEST_F(Store, OnAFullDiskSaysSoOnceAndCatchesUpLater) {
    const std::string large(200'000, 'x');
    {
        SqliteStore store = open();
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{50'000, roomy.rlim_max};
        // Exceeding the file size limit raises SIGXFSZ, which would end the process. Ignored, it
        // lets the write fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);

        // Only the soft limit is lowered, so that it can be raised again below.
        setrlimit(RLIMIT_FSIZE, &full);
        store.set("large", large);
        store.commit();
        store.set("coins", "5");
        store.commit();
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_THAT(diagnostics.lines(), ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(store.get("coins"), "5");
        // Nothing new was set since the failed commits, so this one has to write what they left
        // pending.
        store.commit();
    }
    EXPECT_TRUE(open().get("large") == large);
    EXPECT_EQ(open().get("coins"), "5");
}

TEST(Profile, ServesOneGameAtATimeUnderOneDeviceID) {
    const pilot::TemporaryFolder folder;
    std::string id;
    {
        const Profile first(folder / "player");
        id = first.deviceID();
        EXPECT_THAT([&] { Profile second(folder / "player"); },
                    ThrowsMessage<HostError>(HasSubstr("already running")));
        // Another folder can be used while the first is locked, and it gets an identity of its
        // own.
        EXPECT_NE(Profile(folder / "another").deviceID(), id);
    }
    EXPECT_EQ(Profile(folder / "player").deviceID(), id);
    EXPECT_THROW(Profile(folder.write("file", "")), HostError);
}

TEST(Scramble, IsPrintableReversibleAndTheSameForever) {
    for (const std::string& text : {""s, "0"s, "12"s, "{[\"été\"]=1}"s, "\0\xff\n"s}) {
        // The pattern wants at least one character, so even an empty text has to leave a visible
        // trace.
        EXPECT_THAT(scramble(text), MatchesRegex("[A-Za-z0-9+/=]+"));
        EXPECT_EQ(unscramble(scramble(text)), text);
    }
    // Pins one exact result. A changed method could still reverse itself and yet fail to read text
    // scrambled earlier.
    EXPECT_EQ(scramble("coins"), "t6yXKhXgTg==");
    // Text that scramble() did not produce comes back unchanged instead of raising an error.
    for (const char* foreign : {"", "=", "a", "open", "1234", "{broken", "\xff\xfe"}) {
        EXPECT_EQ(unscramble(foreign), foreign);
    }
}

}  // namespace
}  // namespace host
