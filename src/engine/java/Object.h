#pragma once

#include <jni.h>

#include <array>
#include <mutex>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace umbrine::jni {

struct Value;

/// How a C++ type crosses to Java: its `descriptor()`, `toJava()` and `fromJava()`. See Types.h.
template <class T>
struct Type;

/// Owns a local reference and reaches the object's methods and fields by name, with descriptors
/// worked out from the C++ types.
///
/// The main thread never returns to Java, which would free its references, so each is freed here.
/// An operation on a null object gives an empty result. So does one that throws in Java or names a
/// missing member; the exception is logged and cleared.
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : ref_(other.release()) {}
    Object& operator=(Object&& other) noexcept;
    ~Object();

    /// Takes over a local reference.
    static Object adopt(jobject ref);
    /// Makes a reference of its own, as for the argument of a native method.
    static Object borrow(jobject ref);

    explicit operator bool() const { return ref_ != nullptr; }
    jobject ref() const { return ref_; }
    /// Gives the reference up, as for the result of a native method.
    jobject release() { return std::exchange(ref_, nullptr); }

    template <class Result = void, class... Args>
    Result call(const char* method, const Args&... args) const {
        return dispatch<Result>(Invocation::kVirtual, method, args...);
    }

    template <class T>
    T get(const char* field) const {
        return Type<T>::fromJava(getField(field, Type<T>::descriptor()));
    }

    template <class T>
    void read(const char* field, T& into) const {
        into = get<T>(field);
    }

    template <class T>
    void set(const char* field, const T& value) const {
        setField(field, Type<T>::descriptor(), Type<T>::toJava(value));
    }

protected:
    enum class Invocation { kVirtual, kStatic, kConstructor };

    template <class Result, class... Args>
    Result dispatch(Invocation how, const char* method, const Args&... args) const;

    template <class... Args>
    Value convertAndInvoke(Invocation how, const char* method, const std::string& result,
                           const Args&... args) const;

private:
    Value invoke(Invocation how, const char* method, const std::string& parameters,
                 const std::string& result, std::span<const Value> args) const;
    Value getField(const char* field, const std::string& descriptor) const;
    void setField(const char* field, const std::string& descriptor, const Value& value) const;

    jobject ref_ = nullptr;
};

/// An argument, a result or the content of a field: a primitive or an object.
struct Value {
    jvalue primitive{.j = 0};
    Object object;
};

/// A Java class, for its static methods and constructors.
class Class : public Object {
public:
    /// Looks up a name such as "java/util/Vector".
    explicit Class(const char* name);
    explicit Class(Object object) : Object(std::move(object)) {}

    template <class Result = void, class... Args>
    Result callStatic(const char* method, const Args&... args) const {
        return dispatch<Result>(Invocation::kStatic, method, args...);
    }

    template <class... Args>
    Object construct(const Args&... args) const {
        return convertAndInvoke(Invocation::kConstructor, "<init>", "V", args...).object;
    }
};

/// Keeps an object for all threads until it is replaced. Never destroy one: at exit the VM is gone.
class GlobalRef {
public:
    void reset(jobject ref);
    Object local() const;

private:
    mutable std::mutex mutex_;
    jobject ref_ = nullptr;
};

/// Logs and clears a pending Java exception; true when there was one.
bool clearException(const char* during);

template <class Result, class... Args>
Result Object::dispatch(Invocation how, const char* method, const Args&... args) const {
    if constexpr (std::is_void_v<Result>) {
        convertAndInvoke(how, method, "V", args...);
    } else {
        return Type<Result>::fromJava(
            convertAndInvoke(how, method, Type<Result>::descriptor(), args...));
    }
}

template <class... Args>
Value Object::convertAndInvoke(Invocation how, const char* method, const std::string& result,
                               const Args&... args) const {
    if (!ref_) return {};
    const std::array<Value, sizeof...(Args)> values{Type<Args>::toJava(args)...};
    return invoke(how, method, (std::string() + ... + Type<Args>::descriptor()), result, values);
}

}  // namespace umbrine::jni
