#pragma once

#include <string_view>
#include <vector>

#include "platform/core/matrix4x4.hpp"
#include "platform/core/object.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {

class SceneObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived from the parents and cached until something above changes.
class Transform : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // Approximate world scale (exact without rotated, non-uniformly scaled parents).
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the object so that its forward points along the direction.
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction, Up())); }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Points take position, rotation and scale into account; directions only rotation;
    // vectors rotation and scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns forward toward the point, keeping up as close to worldUp as possible.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }
    // Rotates the object about the world point and axis by the angle, moving and turning it.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Transform* Parent() const { return parent_; }
    // Re-parents (null: to the scene root). With worldPositionStays the world placement is kept,
    // otherwise the local values are. Refuses to parent an object under itself or its
    // descendants, or across scenes (logs an error).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    // A child by name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;

private:
    friend class SceneObject;
    friend class Scene;

    void MarkDirty();
    void DetachFromParent();
    // OnParentChanged of the created components here and below.
    void TellParentChanged();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();

    mutable bool dirty_ = true;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
};

}  // namespace Engine
