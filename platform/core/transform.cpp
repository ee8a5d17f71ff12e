/*
 * Keeps an object's place relative to its parent and works out world values on demand. Setters
 * write local values and mark the transform and everything below it dirty; world setters first
 * convert into the parent's space. Reading a world position or rotation rebuilds the cached values
 * if they are dirty, ancestors first. SetParent relinks the tree, corrects the local values when
 * asked, and then notifies the scene and the components in the subtree.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_ != nullptr) {
            // Asking the parent first cleans every ancestor, so a clean transform never sits under
            // a dirty one, which MarkDirty relies on when it stops early.
            localToWorld_ = parent_->LocalToWorldMatrix() * local;
            worldRotation_ = (parent_->Rotation() * localRotation_).Normalized();
        } else {
            localToWorld_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return localToWorld_;
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

Quaternion Transform::Rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    LocalToWorldMatrix();
    return worldRotation_;
}

Vector3 Transform::LossyScale() const {
    const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3::One();
    return Vector3::Scale(parentScale, localScale_);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->Rotation()) * rotation
                                        : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return LocalToWorldMatrix().Inverse().MultiplyVector(vector);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // Moves along the object's own axes ignore its scale: one unit forward stays one world unit
    // even on an object scaled by 2.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - Position();
    // A point at the object's own position gives no direction to face, so the rotation stays as it
    // is.
    if (direction.SqrMagnitude() > Mathf::Epsilon * Mathf::Epsilon) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // For an object at (3, 0, 0), half a turn about the y axis through (1, 0, 0) takes the offset
    // (2, 0, 0) to (-2, 0, 0), so it lands at (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A cycle would make the upward walks in Root and IsChildOf endless. IsChildOf doesn't count
    // the transform itself, so that case is tested apart.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + owner_->Name() + "' cannot become a child of '" +
                   parent->owner_->Name() + "', which is itself or below it");
        return;
    }
    if (parent != nullptr && &parent->owner_->GetScene() != &owner_->GetScene()) {
        Log::Error("SetParent: '" + owner_->Name() + "' and '" + parent->owner_->Name() +
                   "' belong to different scenes");
        return;
    }
    // Read before detaching, since all three depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    // DetachFromParent marks only a transform that had a parent; a former root needs this when it
    // gains one.
    MarkDirty();
    if (worldPositionStays) {
        const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale leaves the
        // value undivided.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                       divide(scale.z, parentScale.z)};
        SetRotation(rotation);
        SetPosition(position);
    }
    owner_->GetScene().RefreshActive(*owner_);
    TellParentChanged();
}

void Transform::TellParentChanged() {
    for (const auto& component : owner_->Components()) {
        if (component->created_ && !component->removed_) {
            component->OnParentChanged();
        }
    }
    for (Transform* child : children_) {
        child->TellParentChanged();
    }
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// For "a/b/c" it takes the first direct child named a, then searches "b/c" from there. Later
// siblings of the same name are not tried, even if the rest of the path isn't found.
Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->Name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::size_t Transform::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::MarkDirty() {
    // A dirty transform always has dirty descendants, so the walk can stop there.
    dirty_ = true;
    for (Transform* child : children_) {
        if (!child->dirty_) {
            child->MarkDirty();
        }
    }
}

void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // The remaining siblings keep their order, so those after this one move down one index.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        MarkDirty();
    }
}

}  // namespace Engine
