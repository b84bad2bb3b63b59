/*
 * Stores the local pose alone and works out world values by walking up the parent chain, so moving
 * an ancestor needs no update below it, at a cost that grows with depth. Setters of world values
 * convert back through the parent's inverse before storing. The hierarchy is kept from both ends,
 * in the child's parent pointer and the parent's list of children, and the two must change
 * together. SetParent does this and then tells the owning object, whose activity may depend on the
 * new parent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Most turns are about one axis: a turn of zero is the identity, and leaving it out of the product
    // gives the same quaternion for less work.
    glm::quat q(1, 0, 0, 0);
    if (r.y != 0) q = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    // Each factor is multiplied on the right, and the rightmost acts first on a vector: z, then x,
    // then y.
    if (r.x != 0) q = q * glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    if (r.z != 0) q = q * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return q;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of EulerToQuat (R = Ry * Rx * Rz), angles in [0, 360).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes a matrix by column, then row, so m[2][1] is -sin x in this order of turns.
    // Rounding can push it just past 1, where asin would give NaN; hence the clamp.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near 90 degrees of x (from about 89.2) cos x almost vanishes, and both arguments of each
    // atan2 below with it, so y and z can no longer be told apart.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put the whole turn on y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings -10 to 350. A tiny negative such as -0.0001 would become 359.9999, so values that
        // close to a full turn are read as 0.
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0) deg[i] += 360.0f;
        if (deg[i] >= 359.9995f) deg[i] = 0;
    }
    return deg;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from right to left: a point is scaled, then turned, then moved, and the parent's matrix
    // is applied last.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for local: under a parent turned 30 degrees about z, a world turn
    // of 90 is stored as 60.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies the scales component by component and ignores the turns between them. Under a parent
// scaled (2, 1, 1), a child turned 90 degrees about z still reports (2, 1, 1), though the stretch
// lies along its own y axis.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

// Applies the rotation without position or scale, so the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

namespace {
// q * EulerToQuat({0, 0, degrees}), that is q * (cos h, 0, 0, sin h), written out without the terms of
// the zero components: the same numbers as the general product, for a third of the work.
glm::quat TurnedAboutZ(const glm::quat& q, float degrees) {
    const float half = glm::radians(degrees) * 0.5f;
    const float c = std::cos(half), s = std::sin(half);
    return glm::quat(q.w * c - q.z * s, q.x * c + q.y * s, q.y * c - q.x * s, q.z * c + q.w * s);
}
}  // namespace

void Transform::Rotate(const glm::vec3& degrees, bool selfSpace) {
    // A spin about the object's own z axis is most turns of a 2D scene.
    if (selfSpace && degrees.x == 0 && degrees.y == 0) {
        // Normalized on each turn, since rounding errors would otherwise pile up over many frames
        // of spinning.
        localRotation_ = glm::normalize(TurnedAboutZ(localRotation_, degrees.z));
        return;
    }
    // A turn multiplied on the right acts about the object's own axes, on the left about the
    // world's.
    const glm::quat turn = EulerToQuat(degrees);
    if (selfSpace)
        localRotation_ = glm::normalize(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Keeps the order of the remaining siblings, which GetSiblingIndex reports and Find searches
    // in.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    // The activity and world pose are read before detaching, because all of them may depend on the
    // old parent.
    const bool wasActive = owner_.activeInHierarchy();
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // These convert through parent_, which must already be the new parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        // A world scale of 4 under a parent scale of 2 is stored as 2. Where the parent's scale is
        // 0 no factor can restore it, so the world value is stored and the division avoided.
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    owner_.ParentChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A root answers 0, the same as a first child.
int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The walk starts at the transform itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Names may repeat among siblings: for "arm/hand", a first "arm" without a "hand" does not
        // end the search, and the next "arm" is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
