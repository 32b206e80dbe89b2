#pragma once

// The C++ types that can be passed to and from Java through `jni::Object`.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/java/Object.h"

namespace umbrine::jni {

/// A class name as a template argument.
template <size_t N>
struct ClassName {
    constexpr ClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
    std::string descriptor() const { return std::string("L") + text + ";"; }

    char text[N];
};

/// An object together with the class under which a method or a field declares it.
template <ClassName kClass>
struct Instance : Object {
    Instance() = default;
    Instance(Object object) : Object(std::move(object)) {}

    static Instance make() { return Class(kClass.text).construct(); }
};

using AnyObject = Instance<"java/lang/Object">;
using Vector = Instance<"java/util/Vector">;
using ArrayList = Instance<"java/util/ArrayList">;
using HashMap = Instance<"java/util/HashMap">;

using Bytes = std::span<const unsigned char>;

inline Bytes bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Texts cross as standard UTF-8. JNI's own string calls use a modified form, which garbles
// characters above U+FFFF and is undefined on invalid bytes. Null reads as empty.

Object newString(std::string_view text);
std::string readString(jobject string);
Object newByteArray(Bytes bytes);
std::vector<unsigned char> readByteArray(jobject array);
Object newStringArray(const std::vector<std::string>& texts);
std::vector<std::string> readStringArray(jobject array);

template <class T, char kCode, auto kSlot>
struct PrimitiveType {
    static std::string descriptor() { return {kCode}; }
    static T fromJava(const Value& value) { return static_cast<T>(value.primitive.*kSlot); }
    static Value toJava(T primitive) {
        Value value;
        auto& slot = value.primitive.*kSlot;
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(primitive);
        return value;
    }
};

template <>
struct Type<bool> : PrimitiveType<bool, 'Z', &jvalue::z> {};
template <>
struct Type<int> : PrimitiveType<int, 'I', &jvalue::i> {};
template <>
struct Type<int64_t> : PrimitiveType<int64_t, 'J', &jvalue::j> {};
template <>
struct Type<float> : PrimitiveType<float, 'F', &jvalue::f> {};
template <>
struct Type<double> : PrimitiveType<double, 'D', &jvalue::d> {};

template <>
struct Type<std::string> {
    static std::string descriptor() { return "Ljava/lang/String;"; }
    static Value toJava(const std::string& text) { return {.object = newString(text)}; }
    static std::string fromJava(const Value& value) { return readString(value.object.ref()); }
};

template <>
struct Type<Bytes> {
    static std::string descriptor() { return "[B"; }
    static Value toJava(Bytes bytes) { return {.object = newByteArray(bytes)}; }
};

template <>
struct Type<std::vector<unsigned char>> : Type<Bytes> {
    static auto fromJava(const Value& value) { return readByteArray(value.object.ref()); }
};

template <>
struct Type<std::vector<std::string>> {
    static std::string descriptor() { return "[Ljava/lang/String;"; }
    static Value toJava(const std::vector<std::string>& texts) {
        return {.object = newStringArray(texts)};
    }
    static auto fromJava(const Value& value) { return readStringArray(value.object.ref()); }
};

template <ClassName kClass>
struct Type<Instance<kClass>> {
    static std::string descriptor() { return kClass.descriptor(); }
    static Value toJava(const Object& object) { return {.object = Object::borrow(object.ref())}; }
    static Instance<kClass> fromJava(Value value) { return std::move(value.object); }
};

/// Converts each element of a `java.util.List`, in order.
template <std::invocable<const Object&> Convert>
auto readList(const Object& list, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Object&>> items;
    const int size = list.call<int>("size");
    for (int i = 0; i < size; ++i) items.push_back(convert(list.call<AnyObject>("get", i)));
    return items;
}

/// Adds the Java form of each item to a `java.util.List`.
template <class T, class Convert>
void appendToList(const Object& list, const std::vector<T>& items, Convert convert) {
    for (const T& item : items) list.call<bool>("add", AnyObject(convert(item)));
}

template <class List, class T, class Convert>
List newList(const std::vector<T>& items, Convert convert) {
    List list = List::make();
    appendToList(list, items, convert);
    return list;
}

}  // namespace umbrine::jni
