/*
 * Checks that the limits on wrong words and on waiting time depend on the platform, and that each
 * count begins again once its limit has been reported.
 */
#include "level/StuckWatch.h"

#include "support/Game.h"

namespace glyphora {
namespace {

TEST(StuckWatch, LosesPatienceSoonerOnAndroidAndThenStartsAfresh) {
    struct Case {
        cst::TargetPlatform platform;
        int wrongWords, seconds;
    };
    for (const Case& patience :
         {Case{cst::TargetPlatform::kAndroid, 4, 40}, Case{cst::TargetPlatform::kIPhone, 8, 60}}) {
        support::Game game({.model = {.platform = patience.platform}});
        StuckWatch watch;
        for (int wrong = 1; wrong <= 2 * patience.wrongWords; ++wrong) {
            EXPECT_EQ(watch.isErrorOut(), wrong % patience.wrongWords == 0) << wrong;
        }
        for (int second = 1; second <= 150; ++second) {
            game.device().clock().set(support::kTestNoon + second);
            // The limit has to be exceeded, not just reached: with 40 seconds the watch reports at
            // 41, then again at 82 and 123.
            EXPECT_EQ(watch.isTimeOut(), second % (patience.seconds + 1) == 0) << second;
        }
    }
}

}  // namespace
}  // namespace glyphora
