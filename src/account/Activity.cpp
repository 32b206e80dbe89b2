/*
 * Keeps two separate activity slots, each created on first use and never destroyed, and logs the
 * method's name when a call finds its slot empty.
 */
#include "account/Activity.h"

#include "engine/core/Log.h"

namespace umbrine {

Activity& Activity::ForMessages() {
    static auto* const instance = new Activity;
    return *instance;
}

Activity& Activity::ForLogin() {
    static auto* const instance = new Activity;
    return *instance;
}

jni::Object Activity::Find(const char* method) const {
    jni::Object activity = activity_.local();
    if (!activity) log::info("Activity::Call, no activity is set, skipped: {}", method);
    return activity;
}

}  // namespace umbrine
