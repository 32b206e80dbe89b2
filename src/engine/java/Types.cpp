/*
 * Converts strings, byte arrays and string arrays between C++ and Java. Strings travel as byte
 * arrays: `newString` hands UTF-8 bytes to a `java.lang.String` constructor, and `readString` asks
 * for them with `getBytes`. The makers return a null object when there is no VM.
 */
#include "engine/java/Types.h"

#include "engine/java/Vm.h"

namespace umbrine::jni {
namespace {

// The name is plain ASCII, for which JNI's modified UTF-8 equals the standard form.
Instance<"java/lang/String"> charsetName() { return Object::adopt(env()->NewStringUTF("utf-8")); }

jsize lengthOf(jobject array) {
    // Null counts as empty, so the array readers need no check of their own.
    return array ? env()->GetArrayLength(static_cast<jarray>(array)) : 0;
}

}  // namespace

Object newString(std::string_view text) {
    // Checked first because `charsetName` uses the environment without a test.
    if (!env()) return {};
    return Class("java/lang/String").construct(bytesOf(text), charsetName());
}

std::string readString(jobject string) {
    if (!string) return {};
    const auto bytes =
        Object::borrow(string).call<std::vector<unsigned char>>("getBytes", charsetName());
    return {bytes.begin(), bytes.end()};
}

Object newByteArray(Bytes bytes) {
    JNIEnv* java = env();
    if (!java) return {};
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = java->NewByteArray(length);
    // A failed allocation leaves an exception and no array to copy into.
    if (clearException("making a byte array")) return {};
    java->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return Object::adopt(array);
}

std::vector<unsigned char> readByteArray(jobject array) {
    const jsize length = lengthOf(array);
    std::vector<unsigned char> bytes(length);
    if (length > 0) {
        env()->GetByteArrayRegion(static_cast<jbyteArray>(array), 0, length,
                                  reinterpret_cast<jbyte*>(bytes.data()));
    }
    return bytes;
}

Object newStringArray(const std::vector<std::string>& texts) {
    JNIEnv* java = env();
    if (!java) return {};
    const auto length = static_cast<jsize>(texts.size());
    const Class element("java/lang/String");
    const jobjectArray array =
        java->NewObjectArray(length, static_cast<jclass>(element.ref()), nullptr);
    if (clearException("making a string array")) return {};
    for (jsize i = 0; i < length; ++i) {
        // Each string's local reference is freed at the end of the statement, so a long list does
        // not pile them up.
        java->SetObjectArrayElement(array, i, newString(texts[i]).ref());
    }
    return Object::adopt(array);
}

std::vector<std::string> readStringArray(jobject array) {
    std::vector<std::string> texts;
    const jsize length = lengthOf(array);
    for (jsize i = 0; i < length; ++i) {
        const Object element =
            Object::adopt(env()->GetObjectArrayElement(static_cast<jobjectArray>(array), i));
        texts.push_back(readString(element.ref()));
    }
    return texts;
}

}  // namespace umbrine::jni
