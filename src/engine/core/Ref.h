#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace umbrine {

/// Base of everything that `Ref` can own. Counts are for the main thread only.
class RefCounted {
public:
    RefCounted() = default;
    /// A copy is a new object, with no owners yet.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    std::weak_ptr<void> lifeToken();

    int references_ = 0;
    std::shared_ptr<void> life_;
};

/// The counted pointer: the object lives while any `Ref` to it does.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;  // kept apart so that a header may hold a Ref to a declared T
};

/// Watches an object without owning it: reads null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) life_ = static_cast<RefCounted*>(object)->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Keeps the object alive until the end of the frame.
void autorelease(RefCounted* object);

/// Lets go of everything autoreleased so far. The director calls it between frames.
void drainAutoreleasePool();

/// Makes a `T` that lives until the end of the frame unless a parent or a `Ref` takes it.
/// The arguments go to its `init`, or else to its constructor. Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    Ref<T> object;
    if constexpr (requires(T & t) { new T(), t.init(std::forward<Args>(args)...); }) {
        object = new T();
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
    } else {
        object = new T(std::forward<Args>(args)...);
        if (!object->init()) return nullptr;
    }
    autorelease(object);
    return object;
}

}  // namespace umbrine
