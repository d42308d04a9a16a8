// An ordered list of systems, itself a system: every step runs the members in the order they were added.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ecs/System.h"

namespace glintfall {

class Feature : public System {
public:
    /// Null adds nothing.
    void Add(std::unique_ptr<System> system);

    template <class Member, class... Arguments>
    void Add(Arguments&&... arguments) {
        Add(std::make_unique<Member>(std::forward<Arguments>(arguments)...));
    }

    void Initialize() override { RunAll(&System::Initialize); }
    void Execute() override { RunAll(&System::Execute); }
    void Cleanup() override { RunAll(&System::Cleanup); }
    void TearDown() override { RunAll(&System::TearDown); }

    void ActivateReactiveSystems() override { RunAll(&System::ActivateReactiveSystems); }
    void DeactivateReactiveSystems() override { RunAll(&System::DeactivateReactiveSystems); }
    void ClearReactiveSystems() override { RunAll(&System::ClearReactiveSystems); }

private:
    void RunAll(void (System::*step)());

    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace glintfall
