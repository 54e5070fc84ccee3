/*
 * Checks how command line arguments and environment variables become a device model and a profile
 * folder, and that a bad argument is refused with a HostError. Changes to the environment last for
 * the whole process, so the first test sets or clears the variables it depends on.
 */
#include "host/Options.h"

#include <gmock/gmock.h>

#include "host/HostError.h"

namespace host {
namespace {

using cst::DeviceLanguage;
using Arguments = std::vector<const char*>;

TEST(Options, DefaultToAnAndroidPhoneInTheUsersLanguageAndDataFolder) {
    unsetenv("LANGUAGE");
    // LC_ALL outranks LANG, so French is expected although LANG says German.
    setenv("LC_ALL", "fr_CA.UTF-8", 1);
    setenv("LANG", "de_DE", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    const Options options = Options::parse({});
    EXPECT_EQ(options.model.platform, cst::TargetPlatform::kAndroid);
    EXPECT_EQ(options.model.language, DeviceLanguage::kFrench);
    EXPECT_EQ(options.profile, "/data/glyphora");

    // An empty variable counts as unset, which moves the profile below HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/ada", 1);
    EXPECT_EQ(Options::parse({}).profile, "/home/ada/.local/share/glyphora");

    EXPECT_EQ(languageOfLocale("C.UTF-8"), DeviceLanguage::kEnglish);
    EXPECT_EQ(languageOfLocale("de:en"), DeviceLanguage::kGerman);
    // The whole code before the underscore is compared. A check of the first two letters would
    // take "frr" for French.
    EXPECT_EQ(languageOfLocale("frr_DE"), DeviceLanguage::kOther);
}

TEST(Options, ChooseTheDeviceAndTheProfile) {
    const Options options =
        Options::parse(Arguments{"--frame", "600x800", "--platform", "ipad", "--profile", "me"});
    EXPECT_EQ(options.model.platform, cst::TargetPlatform::kIPad);
    EXPECT_EQ(options.model.frame, (platform::Size{600, 800}));
    EXPECT_EQ(options.profile, "me");
}

TEST(Options, AWrongOneIsNamedInTheComplaint) {
    // Covers an unknown option, a missing or empty value, an unknown platform and malformed sizes:
    // no height, zero, trailing text, and a width beyond 32 bits. The message has to name the
    // option, which is the first argument of each case.
    const Arguments cases[] = {{"--fullscreen"},     {"--profile"},           {"--profile", ""},
                               {"--platform", "tv"}, {"--frame", "600"},      {"--frame", "600x"},
                               {"--frame", "0x800"}, {"--frame", "600x800x"}, {"--frame", "99999999999x800"}};
    for (const Arguments& arguments : cases) {
        EXPECT_THAT([&] { Options::parse(arguments); },
                    testing::ThrowsMessage<HostError>(testing::HasSubstr(arguments.front())));
    }
}

}  // namespace
}  // namespace host
