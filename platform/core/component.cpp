/*
 * Implements the part of a component that reaches beyond itself. Transform, scene, clock and
 * random source are looked up through the owning object on each call, so those calls need an
 * owner. Named operations live in a list inside the component; direct calls run them from there,
 * while delayed calls and coroutines are handed to the scene's scheduler with this component as
 * their owner.
 */
#include "platform/core/component.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

namespace Engine {

// Members left out here take their defaults: the copy has no owner, cleared lifecycle flags and no
// subscriptions. A new setting must be added to this list or copies lose it.
Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      framed_(other.framed_),
      afterFramed_(other.afterFramed_),
      enabled_(other.enabled_),
      operations_(other.operations_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

const Clock& Component::Time() const {
    return GetScene().Time();
}

RandomSource& Component::Random() const {
    return GetScene().Random();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the scene is told, so a hook that calls SetEnabled with the same value returns
    // at once.
    enabled_ = enabled;
    // Without an owner, after removal or under an inactive object, only the flag changes and the
    // scene is not called.
    if (owner_ == nullptr || removed_ || !owner_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        GetScene().Activate(*this);
    } else {
        GetScene().Deactivate(*this);
    }
}

std::string Component::TypeName() const {
    // typeid sees the dynamic type, so log lines name the derived class.
    return DemangledName(typeid(*this));
}

void Component::AddOperation(std::string name, bool takesArgument,
                             std::function<bool(Component&, const std::any*)> call) {
    // Names stay unique: registering one again replaces its call, so a derived constructor can
    // override an operation its base registered.
    auto existing = std::find_if(operations_.begin(), operations_.end(),
                                 [&](const Operation& op) { return op.name == name; });
    if (existing != operations_.end()) {
        existing->takesArgument = takesArgument;
        existing->call = std::move(call);
        return;
    }
    operations_.push_back({std::move(name), takesArgument, std::move(call)});
}

bool Component::HasOperation(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const Operation& op) { return op.name == name; });
}

bool Component::CallOperation(std::string_view name, const std::any* argument) {
    for (const Operation& op : operations_) {
        if (op.name != name) {
            continue;
        }
        // Catches a null or empty argument only. For an int parameter, an any holding a float
        // passes here; the registered wrapper then reports the mismatch and returns false.
        if (op.takesArgument && (argument == nullptr || !argument->has_value())) {
            Log::Error("operation '" + std::string(name) + "' of " + TypeName() + " on '" +
                       owner_->Name() + "' needs an argument; none was given");
            return false;
        }
        // Copy the call: the operation may register operations and move the list.
        auto call = op.call;
        return call(*this, argument);
    }
    Log::Error("no operation '" + std::string(name) + "' on " + TypeName() + " of '" +
               owner_->Name() + "'; register it with RegisterOperation");
    return false;
}

void Component::ReportArgumentMismatch(std::string_view name, std::string_view expected) const {
    Log::Error("operation '" + std::string(name) + "' of " + TypeName() + " on '" + owner_->Name() +
               "' expects an argument of type " + std::string(expected));
}

void Component::Invoke(std::string_view name, double delay) {
    // Checked when scheduling, so an unknown name is logged at the call and not after the delay.
    if (!HasOperation(name)) {
        Log::Error("Invoke: no operation '" + std::string(name) + "' on " + TypeName() + " of '" +
                   owner_->Name() + "'; register it with RegisterOperation");
        return;
    }
    GetScene().GetScheduler().InvokeLater(*this, name, delay, 0.0, false);
}

void Component::InvokeRepeating(std::string_view name, double delay, double period) {
    if (!HasOperation(name)) {
        Log::Error("InvokeRepeating: no operation '" + std::string(name) + "' on " + TypeName() +
                   " of '" + owner_->Name() + "'; register it with RegisterOperation");
        return;
    }
    GetScene().GetScheduler().InvokeLater(*this, name, delay, period, true);
}

void Component::CancelInvoke() {
    GetScene().GetScheduler().CancelInvokes(*this, {});
}

void Component::CancelInvoke(std::string_view name) {
    // An empty name means every pending call to the scheduler, as in the overload above, so it is
    // ignored here.
    if (!name.empty()) {
        GetScene().GetScheduler().CancelInvokes(*this, name);
    }
}

bool Component::IsInvoking() const {
    return GetScene().GetScheduler().IsInvoking(*this, {});
}

bool Component::IsInvoking(std::string_view name) const {
    return !name.empty() && GetScene().GetScheduler().IsInvoking(*this, name);
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    // Tests the notified state, not the enabled flag: an enabled component on an inactive object
    // is refused too.
    if (!IsActiveAndEnabled()) {
        Log::Warning("StartCoroutine: " + TypeName() + " of '" + owner_->Name() +
                     "' is not active and enabled; the coroutine was not started");
        return 0;
    }
    return GetScene().GetScheduler().StartCoroutine(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineId id) {
    GetScene().GetScheduler().StopCoroutine(id);
}

void Component::StopAllCoroutines() {
    GetScene().GetScheduler().StopCoroutines(*this);
}

}  // namespace Engine
