#pragma once
// The level's wind and what it blows. A level has at most one wind source, the scene object named "Wind";
// every physics step it hands its current power (signed: positive pushes toward +x) to each registered
// receiver. A level without that object has no wind, and receivers simply do nothing.
#include "engine/core/Delegate.h"

#include <functional>

namespace game {

// A receiver of the wind's power.
using OnWindDel = std::function<void(float power)>;

class IWind {
public:
    static constexpr const char* OBJECT_NAME = "Wind";

    virtual ~IWind() = default;
    virtual float Power() const = 0;
    // What the wind shows (snow, smoke): a gust may lean them before it pushes. As a rule the power itself.
    virtual float LeadPower() const { return Power(); }
    // Returns the id that unregisters the receiver again.
    virtual eng::DelegateId RegisterWindHandle(OnWindDel onWind) = 0;
    virtual void UnregisterWindHandle(eng::DelegateId id) = 0;
};

class IBlown {
public:
    virtual ~IBlown() = default;
    // The wind's power in this physics step.
    virtual void OnWind(float power) = 0;
    // Finds the level's wind and registers OnWind with it.
    virtual void RegisterWind() = 0;
};

} // namespace game
