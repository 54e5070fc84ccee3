#pragma once

#include <map>
#include <memory>

#include "core/Definitions.h"

namespace glyphora {

/// What a group needs of a machine, whatever its states are.
class AnyStateMachine {
public:
    virtual ~AnyStateMachine() = default;

    virtual void update(float dt) = 0;
    virtual void onExit() = 0;
};

/// Holds one state for each `ID`, of which one is current. The machine belongs to a `Master`, which hands its
/// updates and touches to the current state. `Args` is what a switch tells the state it enters.
template <class Master, class ID, class Args>
class StateMachine : public AnyStateMachine {
public:
    class State {
    public:
        virtual ~State() = default;

        virtual void onEnter(const Args&) {}
        virtual void onExit() {}
        virtual void update(float) {}
        /// Returns true to claim the touch.
        virtual bool onTouchBegin(platform::Vec2) { return true; }
        virtual void onTouchMoved(platform::Vec2) {}
        virtual void onTouchEnded(platform::Vec2) {}

    protected:
        StateMachine& getOwnerMachine() const { return *_pOwnerMachine; }
        Master& getMaster() const { return _pOwnerMachine->getMaster(); }

    private:
        friend StateMachine;

        StateMachine* _pOwnerMachine = nullptr;
    };

    explicit StateMachine(Master& master) : _pMaster(master) {}

    /// Of two states with one id, the first stays.
    void addState(ID id, std::unique_ptr<State> state) {
        state->_pOwnerMachine = this;
        _tStates.try_emplace(id, std::move(state));
    }

    /// Switching to the current state does nothing unless it is forced. An id without a state leaves the
    /// machine without a current one.
    void toState(ID id, const Args& args = {}, bool force = false) {
        const auto next = _tStates.find(id);
        if (next == _tStates.end()) {
            _pCurState = nullptr;
            return;
        }
        if (isState(id) && !force) return;
        if (_pCurState) _pCurState->onExit();
        _pCurState = next->second.get();
        _kCurTypeID = id;
        _pCurState->onEnter(args);
    }

    Master& getMaster() const { return _pMaster; }
    State* getCurState() const { return _pCurState; }
    bool isState(ID id) const { return _pCurState && _kCurTypeID == id; }

    void update(float dt) override {
        if (_pCurState) _pCurState->update(dt);
    }
    void onExit() override {
        if (_pCurState) _pCurState->onExit();
    }

private:
    Master& _pMaster;
    std::map<ID, std::unique_ptr<State>> _tStates;
    State* _pCurState = nullptr;
    ID _kCurTypeID{};
};

/// The state machines of one element, at most one of each type.
class StateMachineGroup {
public:
    /// Of two machines of one type, the first stays.
    void addStateMachine(kType::kStateMachine type, std::unique_ptr<AnyStateMachine> machine) {
        _tStateMachines.try_emplace(type, std::move(machine));
    }

    void procAllStateMachines(float dt) {
        for (const auto& [type, machine] : _tStateMachines) machine->update(dt);
    }
    void onExitAllStateMachines() {
        for (const auto& [type, machine] : _tStateMachines) machine->onExit();
    }

private:
    std::map<kType::kStateMachine, std::unique_ptr<AnyStateMachine>> _tStateMachines;
};

}  // namespace glyphora
