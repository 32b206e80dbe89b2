/*
 * Turns C++ calls and field accesses that name a Java member into JNI calls. A member's ID is
 * looked up from its name and descriptor, the first letter of the result or field descriptor picks
 * the JNI function, and the outcome comes back as a `Value`. Java exceptions are logged and
 * cleared after a lookup and after a call, since JNI allows few functions while one is pending.
 * The environment comes from `env` for the calling thread, and `GlobalRef` guards its reference
 * with a mutex for use across threads.
 */
#include "engine/java/Object.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/java/Vm.h"

namespace umbrine::jni {
namespace {

Object classOf(jobject object) { return Object::adopt(env()->GetObjectClass(object)); }

jclass asClass(const Object& type) { return static_cast<jclass>(type.ref()); }

// Leaves a Java exception pending for `invoke` to clear. Class and array descriptors both reach
// the default case: for "[B" the letter is '['.
Value callVirtual(jobject object, jmethodID method, char result, const jvalue* args) {
    JNIEnv* java = env();
    switch (result) {
        case 'V':
            java->CallVoidMethodA(object, method, args);
            return {};
        case 'Z':
            return {{.z = java->CallBooleanMethodA(object, method, args)}};
        case 'I':
            return {{.i = java->CallIntMethodA(object, method, args)}};
        case 'J':
            return {{.j = java->CallLongMethodA(object, method, args)}};
        case 'F':
            return {{.f = java->CallFloatMethodA(object, method, args)}};
        case 'D':
            return {{.d = java->CallDoubleMethodA(object, method, args)}};
        default:
            return {.object = Object::adopt(java->CallObjectMethodA(object, method, args))};
    }
}

Value callOnClass(jclass type, jmethodID method, char result, const jvalue* args) {
    JNIEnv* java = env();
    switch (result) {
        case 'V':
            java->CallStaticVoidMethodA(type, method, args);
            return {};
        case 'Z':
            return {{.z = java->CallStaticBooleanMethodA(type, method, args)}};
        case 'I':
            return {{.i = java->CallStaticIntMethodA(type, method, args)}};
        case 'J':
            return {{.j = java->CallStaticLongMethodA(type, method, args)}};
        case 'F':
            return {{.f = java->CallStaticFloatMethodA(type, method, args)}};
        case 'D':
            return {{.d = java->CallStaticDoubleMethodA(type, method, args)}};
        default:
            return {.object = Object::adopt(java->CallStaticObjectMethodA(type, method, args))};
    }
}

// Gives null for a null object, on which `GetObjectClass` must not be called, and for a missing
// field.
jfieldID findField(jobject object, const char* name, const std::string& descriptor) {
    if (!object) return nullptr;
    // The class reference is a temporary that lives until the end of this statement, long enough
    // for the lookup.
    const jfieldID field = env()->GetFieldID(asClass(classOf(object)), name, descriptor.c_str());
    return clearException(name) ? nullptr : field;
}

/// Calls JNI directly: going through `Object::call` could throw again, without end.
std::string describe(const Object& exception) {
    JNIEnv* java = env();
    const jmethodID toString =
        java->GetMethodID(asClass(classOf(exception.ref())), "toString", "()Ljava/lang/String;");
    const Object text = Object::adopt(java->CallObjectMethod(exception.ref(), toString));
    // `toString` can throw too; its exception is dropped, and the null text then falls back to a
    // fixed phrase.
    java->ExceptionClear();
    if (!text) return "an exception";
    const auto string = static_cast<jstring>(text.ref());
    // The buffer is measured in bytes but the region in UTF-16 units: "é" needs 2 bytes and counts
    // as 1 unit.
    std::string description(java->GetStringUTFLength(string), '\0');
    java->GetStringUTFRegion(string, 0, java->GetStringLength(string), description.data());
    return description;
}

}  // namespace

bool clearException(const char* during) {
    JNIEnv* java = env();
    if (!java->ExceptionCheck()) return false;
    // The exception is fetched before clearing, which would lose it, and cleared before
    // `describe`, whose JNI calls must not run with one pending.
    const Object exception = Object::adopt(java->ExceptionOccurred());
    java->ExceptionClear();
    log::error("Java: {} failed with {}", during, describe(exception));
    return true;
}

Object& Object::operator=(Object&& other) noexcept {
    // The old reference moves into `other` and is freed when that is destroyed.
    std::swap(ref_, other.ref_);
    return *this;
}

Object::~Object() {
    // JNI permits this call with an exception pending, which `findField` relies on: its class
    // reference goes before the exception is cleared.
    if (ref_) env()->DeleteLocalRef(ref_);
}

Object Object::adopt(jobject ref) {
    Object object;
    object.ref_ = ref;
    return object;
}

// `NewLocalRef` takes global references as well, which `GlobalRef::local` depends on.
Object Object::borrow(jobject ref) { return adopt(ref ? env()->NewLocalRef(ref) : nullptr); }

Value Object::invoke(Invocation how, const char* method, const std::string& parameters,
                     const std::string& result, std::span<const Value> args) const {
    JNIEnv* java = env();
    // For a `String` built from bytes and a charset name this gives "([BLjava/lang/String;)V".
    const std::string descriptor = "(" + parameters + ")" + result;
    // For static methods and constructors `ref_` is the class itself; a second reference lets
    // `type` own one in every case.
    const Object type = how == Invocation::kVirtual ? classOf(ref_) : borrow(ref_);
    const jmethodID id = how == Invocation::kStatic
                             ? java->GetStaticMethodID(asClass(type), method, descriptor.c_str())
                             : java->GetMethodID(asClass(type), method, descriptor.c_str());
    // The ID from a failed lookup is null and must not reach the call.
    if (clearException(method)) return {};

    // A null object is passed as the all-zero primitive.
    std::vector<jvalue> raw;
    // `raw` copies bare references, so `args` has to keep owning them until the call is over.
    for (const Value& arg : args) {
        raw.push_back(arg.object ? jvalue{.l = arg.object.ref()} : arg.primitive);
    }

    Value value;
    if (how == Invocation::kVirtual) {
        value = callVirtual(ref_, id, result[0], raw.data());
    } else if (how == Invocation::kStatic) {
        value = callOnClass(asClass(type), id, result[0], raw.data());
    } else {
        // A constructor's descriptor ends in V, yet the call yields an object, so the result
        // letter cannot choose here.
        value.object = adopt(java->NewObjectA(asClass(type), id, raw.data()));
    }
    // Whatever the call returned is meaningless if Java threw, so it is dropped for an empty
    // value.
    if (clearException(method)) return {};
    return value;
}

Value Object::getField(const char* field, const std::string& descriptor) const {
    const jfieldID id = findField(ref_, field, descriptor);
    if (!id) return {};
    JNIEnv* java = env();
    switch (descriptor[0]) {
        case 'Z':
            return {{.z = java->GetBooleanField(ref_, id)}};
        case 'I':
            return {{.i = java->GetIntField(ref_, id)}};
        case 'J':
            return {{.j = java->GetLongField(ref_, id)}};
        case 'F':
            return {{.f = java->GetFloatField(ref_, id)}};
        case 'D':
            return {{.d = java->GetDoubleField(ref_, id)}};
        default:
            return {.object = adopt(java->GetObjectField(ref_, id))};
    }
}

void Object::setField(const char* field, const std::string& descriptor, const Value& value) const {
    const jfieldID id = findField(ref_, field, descriptor);
    if (!id) return;
    JNIEnv* java = env();
    switch (descriptor[0]) {
        case 'Z':
            return java->SetBooleanField(ref_, id, value.primitive.z);
        case 'I':
            return java->SetIntField(ref_, id, value.primitive.i);
        case 'J':
            return java->SetLongField(ref_, id, value.primitive.j);
        case 'F':
            return java->SetFloatField(ref_, id, value.primitive.f);
        case 'D':
            return java->SetDoubleField(ref_, id, value.primitive.d);
        default:
            // An empty `value` stores null here.
            return java->SetObjectField(ref_, id, value.object.ref());
    }
}

Class::Class(const char* name) {
    JNIEnv* java = env();
    // Without a VM the class stays null, and calls through it give empty results.
    if (!java) return;
    // The base operator is named because an `Object` converts to a `Class` only explicitly.
    Object::operator=(adopt(java->FindClass(name)));
    clearException(name);
}

void GlobalRef::reset(jobject ref) {
    // Keeps `local` from copying the reference while it is being deleted.
    const std::lock_guard lock(mutex_);
    if (ref_) env()->DeleteGlobalRef(ref_);
    ref_ = ref ? env()->NewGlobalRef(ref) : nullptr;
}

Object GlobalRef::local() const {
    const std::lock_guard lock(mutex_);
    // The copy is made under the lock, so it outlives a later `reset` on another thread.
    return Object::borrow(ref_);
}

}  // namespace umbrine::jni
