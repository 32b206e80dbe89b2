#pragma once

#include <jni.h>

namespace umbrine::jni {

constexpr jint kVersion = JNI_VERSION_1_4;

/// Remembers the process's Java VM.
void setVm(JavaVM* vm);

/// The calling thread's environment, or null while there is no VM. A thread is attached on first
/// use, as a daemon, so that it never keeps the VM from exiting.
JNIEnv* env();

}  // namespace umbrine::jni
