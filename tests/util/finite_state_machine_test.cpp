/*
 * Checks how the state machine orders its calls to Enter, Execute and Exit. States write their
 * calls into one shared journal, and Step runs a single update and returns just what that update
 * added, so each expectation reads as the exact call sequence of one update. State changes are
 * requested through setters and carried out by the next Update.
 */
#include "util/finite_state_machine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.hpp"

namespace {

using Utilities::FiniteStateMachine;

// Records its calls into a shared journal; Execute keeps running while runs remain.
class JournalState : public Utilities::IState {
public:
    // With runs at 1 the first Execute brings the counter to 0 and returns false, which means
    // finished. With 1000 the state keeps running for the whole of a test.
    JournalState(std::string name, std::vector<std::string>& journal, int runs)
        : name_(std::move(name)), journal_(journal), runs_(runs) {}
    bool Enter() override {
        journal_.push_back(name_ + ".Enter");
        return true;
    }
    bool Execute() override {
        journal_.push_back(name_ + ".Execute");
        return --runs_ > 0;
    }
    void Exit() override { journal_.push_back(name_ + ".Exit"); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    int runs_;
};

// Registers two long-running states and one that finishes at once. The journal is declared before
// the machine, so it is destroyed after the machine and the states that refer to it.
class StateMachine : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        machine.AddState("idle", std::make_unique<JournalState>("idle", journal, 1000));
        machine.AddState("walk", std::make_unique<JournalState>("walk", journal, 1000));
        machine.AddState("jump", std::make_unique<JournalState>("jump", journal, 1));
    }

    // Clears the journal first, so calls made by earlier updates or by setters do not show up in
    // the result.
    std::vector<std::string> Step() {
        journal.clear();
        machine.Update();
        return journal;
    }

    std::vector<std::string> journal;
    FiniteStateMachine machine;
};

using Journal = std::vector<std::string>;

// Hello: the default state is entered at the first update and keeps executing.
TEST_F(StateMachine, HelloDefaultState) {
    EXPECT_EQ(Step(), Journal{}) << "no state until a default or current one is set";
    machine.SetDefaultState("idle");
    EXPECT_EQ(Step(), (Journal{"idle.Enter", "idle.Execute"}));
    EXPECT_EQ(Step(), (Journal{"idle.Execute"}));
}

TEST_F(StateMachine, SwitchingExitsTheOldAndEntersTheNew) {
    machine.SetCurrentState("idle");
    Step();
    machine.SetCurrentState("walk");
    // The journal was cleared after SetCurrentState, so finding idle.Exit here shows that the
    // switch happens inside Update and not in the setter.
    EXPECT_EQ(Step(), (Journal{"idle.Exit", "walk.Enter", "walk.Execute"}));
}

// Selecting the state that is already current must not restart it: neither Exit nor Enter appears.
TEST_F(StateMachine, ReselectingTheCurrentStateKeepsItRunning) {
    machine.SetCurrentState("idle");
    Step();
    machine.SetCurrentState("idle");
    EXPECT_EQ(Step(), (Journal{"idle.Execute"}));
}

TEST_F(StateMachine, AFinishedStateMovesOnToTheQueuedOneThenTheDefault) {
    machine.SetDefaultState("idle");
    machine.SetCurrentState("jump");
    machine.SetNextState("walk");
    // Jump finishes during this Execute, yet its Exit and the move to the next state come one
    // update later.
    EXPECT_EQ(Step(), (Journal{"jump.Enter", "jump.Execute"}));
    EXPECT_EQ(Step(), (Journal{"jump.Exit", "walk.Enter", "walk.Execute"}));
    machine.SetCurrentState("jump");
    EXPECT_EQ(Step(), (Journal{"walk.Exit", "jump.Enter", "jump.Execute"}));
    // The queued walk was used up by the first change, so this time the machine falls back to the
    // default.
    EXPECT_EQ(Step(), (Journal{"jump.Exit", "idle.Enter", "idle.Execute"}));
}

TEST_F(StateMachine, WithoutDefaultAFinishedStateStaysCurrent) {
    machine.SetCurrentState("jump");
    Step();
    // With nowhere to go, the finished state gets its Exit and is then executed again without a
    // new Enter.
    EXPECT_EQ(Step(), (Journal{"jump.Exit", "jump.Execute"}));
}

TEST_F(StateMachine, UnknownIdsAreLoggedAndChangeNothing) {
    std::vector<std::string> lines;
    // The messages are compared in full, so the level is lowered to let them through whatever was
    // set before.
    Engine::Log::SetLevel(Engine::LogLevel::Debug);
    Engine::ScopedLogSink sink(
        [&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    machine.SetDefaultState("idle");
    machine.SetDefaultState("run");
    machine.SetCurrentState("fly");
    machine.SetNextState("swim");
    EXPECT_EQ(lines, (Journal{"존재하지 않은 State ID 입니다. : run",
                              "존재하지 않은 State ID 입니다. : fly",
                              "존재하지 않은 State ID 입니다. : swim"}));
    // The failed SetDefaultState("run") left the earlier default in force, so idle is still the
    // state that gets entered.
    EXPECT_EQ(Step(), (Journal{"idle.Enter", "idle.Execute"}));
}

TEST_F(StateMachine, DuplicateOrMissingStatesAreErrors) {
    EXPECT_THROW(machine.AddState("idle", std::make_unique<Utilities::IState>()),
                 std::invalid_argument);
    EXPECT_THROW(machine.AddState("none", nullptr), std::invalid_argument);
}

}  // namespace
