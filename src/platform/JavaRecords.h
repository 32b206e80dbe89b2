#pragma once

// Converts the SDK's enumerations and records to and from their Java forms.

#include <cstdint>
#include <vector>

#include "engine/java/Types.h"
#include "platform/Records.h"

namespace umbrine {

/// An enumeration whose Java class has a static `getEnum(int)` and a `val()`.
template <class Enum, jni::ClassName kClass>
struct SdkEnumType {
    static std::string descriptor() { return kClass.descriptor(); }
    static jni::Value toJava(Enum value) {
        return {.object =
                    jni::Class(kClass.text)
                        .callStatic<jni::Instance<kClass>>("getEnum", static_cast<int>(value))};
    }
    static Enum fromJava(const jni::Value& value) {
        return static_cast<Enum>(value.object.call<int>("val"));
    }
};

namespace jni {
template <>
struct Type<SdkFlag> : PrimitiveType<SdkFlag, 'I', &jvalue::i> {};
template <>
struct Type<_ePlatform> : SdkEnumType<_ePlatform, "com/harvail/zolk/consts/EPlatform"> {};
template <>
struct Type<_eADType> : SdkEnumType<_eADType, "com/harvail/zolk/api/eADType"> {};
template <>
struct Type<_eMurmelScene> : SdkEnumType<_eMurmelScene, "com/harvail/zolk/api/eMurmelScene"> {};
template <>
struct Type<_eTuloScene> : SdkEnumType<_eTuloScene, "com/harvail/zolk/api/eTuloScene"> {};
template <>
struct Type<_eZOLK_SCREENDIR>
    : SdkEnumType<_eZOLK_SCREENDIR, "com/harvail/zolk/notice/eZOLK_SCREENDIR"> {};
template <>
struct Type<eGlitzLogLevel> : SdkEnumType<eGlitzLogLevel, "com/harvail/zolk/stat/eGlitzLogLevel"> {
};
template <>
struct Type<_ApiName> : SdkEnumType<_ApiName, "com/harvail/zolk/tulo/ApiName"> {};
template <>
struct Type<eMSG_NOTICETYPE>
    : SdkEnumType<eMSG_NOTICETYPE, "com/harvail/zolk/notice/eMSG_NOTICETYPE"> {};
template <>
struct Type<eMSG_CONTENTTYPE>
    : SdkEnumType<eMSG_CONTENTTYPE, "com/harvail/zolk/notice/eMSG_CONTENTTYPE"> {};
}  // namespace jni

using JavaLoginRet = jni::Instance<"com/harvail/zolk/api/LoginRet">;
using JavaLocalMessage = jni::Instance<"com/harvail/zolk/api/LocalMessage">;

/// What the bridge keeps of a Java long.
constexpr int32_t Low32(int64_t value) { return static_cast<int32_t>(value); }

loginRet_ ReadLoginRet(const jni::Object& java);
WakeupRet ReadWakeupRet(const jni::Object& java);
ShareRet ReadShareRet(const jni::Object& java);
CardRet ReadCardRet(const jni::Object& java);
RelationRet ReadRelationRet(const jni::Object& java);
/// Like `ReadRelationRet`, but people nearby have no language, country or GPS city.
RelationRet ReadNearbyRet(const jni::Object& java);
LocationRet ReadLocationRet(const jni::Object& java);
ADRet ReadADRet(const jni::Object& java);
RealNameAuthRet ReadRealNameAuthRet(const jni::Object& java);
NoticeInfo ReadNoticeInfo(const jni::Object& java);

// A group result: its outcome alone, then with the group's key, with the Murmel group, and with
// the group of whichever platform it names.
GroupRet ReadGroupOutcome(const jni::Object& java);
GroupRet ReadGroupKeyRet(const jni::Object& java);
GroupRet ReadMUGroupRet(const jni::Object& java);
GroupRet ReadGroupInfoRet(const jni::Object& java);

/// Fills a Java login result; its tokens go behind those that the object holds already.
void WriteLoginRet(const loginRet_& ret, const jni::Object& java);
/// Carries every field but the order.
jni::Object NewJavaNotice(const NoticeInfo& notice);
JavaLocalMessage NewJavaLocalMessage(const LocalMessage& message);
jni::ArrayList NewJavaList(const std::vector<std::string>& texts);
/// Of two pairs with one key, the later holds.
jni::HashMap NewJavaMap(const std::vector<KVPair>& pairs);

}  // namespace umbrine
