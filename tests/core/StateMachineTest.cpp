/*
 * Follows a state machine through its master, a diary in which the states note their entries and
 * exits, so that the order of the calls can be compared as text.
 */
#include "core/StateMachine.h"

#include <gmock/gmock.h>

namespace glyphora {
namespace {

using Diary = std::vector<std::string>;
using Machine = StateMachine<Diary, char, std::string>;

struct Telling : Machine::State {
    explicit Telling(std::string name) : name(std::move(name)) {}
    void onEnter(const std::string& args) override { getMaster().push_back("enter " + name + args); }
    void onExit() override { getMaster().push_back("exit " + name); }

    std::string name;
};

TEST(StateMachine, ReentersTheCurrentStateOnlyWhenForced) {
    Diary diary;
    Machine machine(diary);
    machine.addState('a', std::make_unique<Telling>("a"));
    // The key is taken, so the twin is never entered: no diary line names it.
    machine.addState('a', std::make_unique<Telling>("twin"));
    machine.addState('b', std::make_unique<Telling>("b"));

    machine.toState('a', "1");
    machine.toState('a', "2");
    machine.toState('a', "3", true);
    machine.toState('b');
    // An unknown key clears the current state, and `b` notes no exit.
    machine.toState('?');
    EXPECT_THAT(diary, testing::ElementsAre("enter a1", "exit a", "enter a3", "exit a", "enter b"));
    EXPECT_EQ(machine.getCurState(), nullptr);
}

}  // namespace
}  // namespace glyphora
