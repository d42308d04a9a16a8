// One rule of a level. A system overrides the steps it takes part in.
#pragma once

namespace glintfall {

class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Once, when a level is set up.
    virtual void Initialize() {}
    /// Every frame.
    virtual void Execute() {}
    /// Every frame, after every system has executed.
    virtual void Cleanup() {}
    /// Once, when the level closes.
    virtual void TearDown() {}

    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}
    virtual void ClearReactiveSystems() {}
};

}  // namespace glintfall
