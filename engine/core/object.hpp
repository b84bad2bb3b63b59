#pragma once
// Base of everything a scene holds (game objects and components): a life token that Ref<T> handles
// watch, so that a handle reads as null once its target has been destroyed.
#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False once the engine has destroyed this object (the memory may still exist for a moment).
    bool IsAlive() const { return life_ != nullptr; }
    const std::shared_ptr<void>& LifeToken() const { return life_; }

protected:
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
