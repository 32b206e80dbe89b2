/*
 * Copies login, share, card, group, notice and other records between C++ and their Java objects,
 * one named field at a time. A reader starts from a default record and fills the members it names,
 * so a member it leaves out keeps its default; larger readers build on smaller ones. Writers go
 * the other way, into an object from the caller or into a new one. Field, setter and class names
 * are strings that must match the Java side, which the C++ compiler cannot check. No state is kept
 * between calls.
 */
#include "platform/JavaRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/BridgeLog.h"

namespace umbrine {
namespace {

using JavaTuloGroupInfo = jni::Instance<"com/harvail/zolk/tulo/group/TuloGroupInfo">;
using JavaMUGroupInfo = jni::Instance<"com/harvail/zolk/murmel/group/MUGroupInfo">;

// The element type follows from the reader passed in, so `ReadVector(java, "token", ReadToken)`
// gives a vector of `TokenRet`. JNI finds a field by name and declared type together, so the Java
// field has to be declared as the class behind `jni::Vector`, not as some other list.
template <class T>
std::vector<T> ReadVector(const jni::Object& java, const char* field,
                          T (*read)(const jni::Object&)) {
    return jni::readList(java.get<jni::Vector>(field), read);
}

KVPair ReadPair(const jni::Object& java) {
    KVPair pair;
    java.read("key", pair.key);
    java.read("value", pair.value);
    return pair;
}

TokenRet ReadToken(const jni::Object& java) {
    TokenRet token;
    java.read("type", token.type);
    java.read("value", token.value);
    // Asked for as 64 bits because the Java field is a long and the type is part of the JNI
    // lookup. Only then is it narrowed: values up to 2147483647 stay as they are.
    token.expiration = Low32(java.get<int64_t>("expiration"));
    return token;
}

/// Toward zero. A distance that the SDK does not know may come as infinite or as no number at all,
/// which no int holds.
int TruncatedDistance(float distance) {
    using Limits = std::numeric_limits<int>;
    // Must come before the clamp. Comparisons with NaN are false, so `std::clamp` would hand it
    // back unchanged, and casting it to int is undefined.
    if (std::isnan(distance)) return 0;
    // Clamps as double because double holds both int limits exactly, while float would round
    // 2147483647 up to 2147483648, which no longer fits. So 12.9 gives 12, -3.7 gives -3 and
    // positive infinity gives 2147483647.
    return static_cast<int>(std::clamp<double>(distance, Limits::min(), Limits::max()));
}

// Reads the fields that friends and people nearby have in common. `lang`, `country` and `gpsCity`
// keep their defaults here; `ReadPerson` adds them.
PersonInfo ReadNearbyPerson(const jni::Object& java) {
    PersonInfo person;
    java.read("nickName", person.nickName);
    java.read("openId", person.openId);
    java.read("gender", person.gender);
    java.read("pictureSmall", person.pictureSmall);
    java.read("pictureMiddle", person.pictureMiddle);
    java.read("pictureLarge", person.pictureLarge);
    java.read("province", person.province);
    java.read("city", person.city);
    java.read("isFriend", person.isFriend);
    person.distance = TruncatedDistance(java.get<float>("distance"));
    return person;
}

// Extends the nearby reader, so a field added there shows up in both kinds of result, and one
// added here only in relation results.
PersonInfo ReadPerson(const jni::Object& java) {
    PersonInfo person = ReadNearbyPerson(java);
    java.read("lang", person.lang);
    java.read("country", person.country);
    java.read("gpsCity", person.gpsCity);
    return person;
}

// Shared by `ReadRelationRet` and `ReadNearbyRet`, which differ only in the reader they pass for
// one person.
RelationRet ReadPeople(const jni::Object& java, PersonInfo (*readPerson)(const jni::Object&)) {
    RelationRet ret;
    java.read("flag", ret.flag);
    java.read("desc", ret.desc);
    ret.persons = ReadVector(java, "persons", readPerson);
    return ret;
}

PicInfo ReadPic(const jni::Object& java) {
    PicInfo pic;
    java.read("mScreenDir", pic.mScreenDir);
    java.read("mPicUrl", pic.mPicUrl);
    java.read("mPicHash", pic.mPicHash);
    return pic;
}

// Fills just the two fields that a key query needs. `ReadTuloGroup` starts from this and adds the
// rest.
TuloGroupInfo ReadTuloGroupKey(const jni::Object& java) {
    TuloGroupInfo group;
    java.read("groupOpenid", group.groupOpenid);
    java.read("groupKey", group.groupKey);
    return group;
}

TuloGroupInfo ReadTuloGroup(const jni::Object& java) {
    TuloGroupInfo group = ReadTuloGroupKey(java);
    java.read("groupName", group.groupName);
    java.read("fingerMemo", group.fingerMemo);
    java.read("memberNum", group.memberNum);
    java.read("maxNum", group.maxNum);
    java.read("ownerOpenid", group.ownerOpenid);
    java.read("unionid", group.unionid);
    java.read("zoneid", group.zoneid);
    java.read("adminOpenids", group.adminOpenids);
    return group;
}

MUGroupInfo ReadMUGroup(const jni::Object& java) {
    MUGroupInfo group;
    java.read("openIdList", group.openIdList);
    java.read("memberNum", group.memberNum);
    java.read("chatRoomURL", group.chatRoomURL);
    return group;
}

// The group sits behind a getter, not a field. The full return class has to be named because a JNI
// method signature includes the return type.
JavaTuloGroupInfo TuloGroupOf(const jni::Object& result) {
    return result.call<JavaTuloGroupInfo>("getTuloGroupInfo");
}

JavaMUGroupInfo MUGroupOf(const jni::Object& result) {
    return result.call<JavaMUGroupInfo>("getMUGroupInfo");
}

// Converts one token for `WriteLoginRet`, so the log line below is written per token, not per
// login result.
jni::Object NewJavaToken(const TokenRet& token) {
    jni::Object java = jni::Class("com/harvail/zolk/api/TokenRet").construct();
    java.set("type", token.type);
    java.set("value", token.value);
    java.set("expiration", token.expiration);
    BridgeLog("call RQGetLoginRecord end:2");
    return java;
}

jni::Object NewJavaPic(const PicInfo& pic) {
    jni::Object java = jni::Class("com/harvail/zolk/notice/NoticePic").construct();
    java.set("mScreenDir", pic.mScreenDir);
    java.set("mPicUrl", pic.mPicUrl);
    java.set("mPicHash", pic.mPicHash);
    return java;
}

}  // namespace

loginRet_ ReadLoginRet(const jni::Object& java) {
    loginRet_ ret;
    java.read("pf", ret.pf);
    java.read("pf_key", ret.pf_key);
    java.read("flag", ret.flag);
    java.read("desc", ret.desc);
    java.read("platform", ret.platform);
    java.read("open_id", ret.open_id);
    // The Java field has a singular name but holds a list, with one element for each token.
    ret.token = ReadVector(java, "token", ReadToken);
    java.read("user_id", ret.user_id);
    return ret;
}

WakeupRet ReadWakeupRet(const jni::Object& java) {
    WakeupRet ret;
    java.read("flag", ret.flag);
    java.read("platform", ret.platform);
    java.read("open_id", ret.open_id);
    java.read("media_tag_name", ret.media_tag_name);
    java.read("desc", ret.desc);
    java.read("lang", ret.lang);
    java.read("country", ret.country);
    java.read("messageExt", ret.messageExt);
    // A list of key and value pairs, each turned into a `KVPair` by `ReadPair`.
    ret.extInfo = ReadVector(java, "extInfo", ReadPair);
    return ret;
}

ShareRet ReadShareRet(const jni::Object& java) {
    ShareRet ret;
    java.read("platform", ret.platform);
    java.read("flag", ret.flag);
    java.read("desc", ret.desc);
    // Here `extInfo` is a single value read straight into the member, not a list of pairs as in
    // the wakeup and card results.
    java.read("extInfo", ret.extInfo);
    return ret;
}

CardRet ReadCardRet(const jni::Object& java) {
    CardRet ret;
    java.read("flag", ret.flag);
    java.read("platform", ret.platform);
    java.read("open_id", ret.open_id);
    java.read("mu_card_list", ret.mu_card_list);
    java.read("desc", ret.desc);
    ret.extInfo = ReadVector(java, "extInfo", ReadPair);
    return ret;
}

RelationRet ReadRelationRet(const jni::Object& java) { return ReadPeople(java, ReadPerson); }

RelationRet ReadNearbyRet(const jni::Object& java) { return ReadPeople(java, ReadNearbyPerson); }

LocationRet ReadLocationRet(const jni::Object& java) {
    LocationRet ret;
    java.read("flag", ret.flag);
    java.read("desc", ret.desc);
    java.read("longitude", ret.longitude);
    java.read("latitude", ret.latitude);
    return ret;
}

ADRet ReadADRet(const jni::Object& java) {
    ADRet ret;
    java.read("viewTag", ret.viewTag);
    java.read("scene", ret.scene);
    return ret;
}

RealNameAuthRet ReadRealNameAuthRet(const jni::Object& java) {
    RealNameAuthRet ret;
    java.read("flag", ret.flag);
    java.read("errorCode", ret.errorCode);
    java.read("desc", ret.desc);
    java.read("platform", ret.platform);
    return ret;
}

NoticeInfo ReadNoticeInfo(const jni::Object& java) {
    NoticeInfo notice;
    java.read("mNoticeId", notice.mNoticeId);
    java.read("mOpenId", notice.mOpenId);
    java.read("mNoticeUrl", notice.mNoticeUrl);
    java.read("mNoticeType", notice.mNoticeType);
    java.read("mNoticeScene", notice.mNoticeScene);
    java.read("mNoticeStartTime", notice.mNoticeStartTime);
    java.read("mNoticeEndTime", notice.mNoticeEndTime);
    java.read("mNoticeContentType", notice.mNoticeContentType);
    java.read("mNoticeTitle", notice.mNoticeTitle);
    java.read("mNoticeContent", notice.mNoticeContent);
    java.read("mNoticeOrder", notice.mNoticeOrder);
    notice.mNoticePics = ReadVector(java, "mNoticePics", ReadPic);
    java.read("mNoticeContentWebUrl", notice.mNoticeContentWebUrl);
    return notice;
}

// The common start of the group readers. It leaves `platform` and both group members at their
// defaults, so a caller that needs them must use one of the readers below.
GroupRet ReadGroupOutcome(const jni::Object& java) {
    GroupRet ret;
    java.read("flag", ret.flag);
    java.read("errorCode", ret.errorCode);
    java.read("desc", ret.desc);
    return ret;
}

// Does not read `platform`, and of the Tulo group fills only the open id and the key.
GroupRet ReadGroupKeyRet(const jni::Object& java) {
    GroupRet ret = ReadGroupOutcome(java);
    ret.tuloGroupInfo = ReadTuloGroupKey(TuloGroupOf(java));
    return ret;
}

GroupRet ReadMUGroupRet(const jni::Object& java) {
    GroupRet ret = ReadGroupOutcome(java);
    ret.muGroupInfo = ReadMUGroup(MUGroupOf(java));
    return ret;
}

GroupRet ReadGroupInfoRet(const jni::Object& java) {
    GroupRet ret = ReadGroupOutcome(java);
    // Has to be read before the branch, which would otherwise test the default value of a fresh
    // record.
    java.read("platform", ret.platform);
    // Whatever platform is not `kTulo` is read as a Murmel group. Just one of the two group
    // members is filled, so users of the result should check `platform` before they pick one. The
    // group is read whatever `flag` says.
    if (_ePlatform{ret.platform} == _ePlatform::kTulo) {
        ret.tuloGroupInfo = ReadTuloGroup(TuloGroupOf(java));
    } else {
        ret.muGroupInfo = ReadMUGroup(MUGroupOf(java));
    }
    return ret;
}

// The caller supplies the Java object. Plain fields are overwritten, but tokens accumulate:
// writing a result with two tokens twice into one object leaves four in its list, so pass a fresh
// object for each result.
void WriteLoginRet(const loginRet_& ret, const jni::Object& java) {
    java.set("flag", ret.flag);
    java.set("desc", ret.desc);
    java.set("open_id", ret.open_id);
    java.set("pf", ret.pf);
    java.set("pf_key", ret.pf_key);
    java.set("platform", ret.platform);
    java.set("user_id", ret.user_id);
    // Takes the list that the object already holds and appends to it, instead of building a new
    // one.
    const auto tokens = java.get<jni::Vector>("token");
    jni::appendToList(tokens, ret.token, NewJavaToken);
    java.set("token", tokens);
}

jni::Object NewJavaNotice(const NoticeInfo& notice) {
    jni::Object java = jni::Class("com/harvail/zolk/notice/NoticeInfo").construct();
    java.set("mNoticeId", notice.mNoticeId);
    java.set("mOpenId", notice.mOpenId);
    java.set("mNoticeUrl", notice.mNoticeUrl);
    java.set("mNoticeType", notice.mNoticeType);
    java.set("mNoticeScene", notice.mNoticeScene);
    java.set("mNoticeStartTime", notice.mNoticeStartTime);
    java.set("mNoticeEndTime", notice.mNoticeEndTime);
    java.set("mNoticeContentType", notice.mNoticeContentType);
    java.set("mNoticeTitle", notice.mNoticeTitle);
    java.set("mNoticeContent", notice.mNoticeContent);
    java.set("mNoticeContentWebUrl", notice.mNoticeContentWebUrl);
    // Unlike the tokens of a login result, the pictures go into a new list, which replaces the one
    // the object was constructed with.
    java.set("mNoticePics", jni::newList<jni::Vector>(notice.mNoticePics, NewJavaPic));
    return java;
}

JavaLocalMessage NewJavaLocalMessage(const LocalMessage& message) {
    JavaLocalMessage java = JavaLocalMessage::make();
    // A member still at `kNotSet` never reaches its setter, so the Java object keeps the value
    // from its own constructor. The lambda is generic because the C++ type of the value decides
    // the signature of the setter that is looked up.
    const auto setIfGiven = [&](const char* setter, auto value) {
        if (value != LocalMessage::kNotSet) java.call(setter, value);
    };
    setIfGiven("setAction_type", message.action_type);
    setIfGiven("setIcon_type", message.icon_type);
    setIfGiven("setLights", message.lights);
    setIfGiven("setRing", message.ring);
    setIfGiven("setVibrate", message.vibrate);
    setIfGiven("setStyle_id", message.style_id);
    // Widened because this setter takes a Java long. With a 32-bit argument JNI would look for a
    // setter that takes an int.
    setIfGiven("setBuilderId", int64_t{message.builderId});
    setIfGiven("setType", message.type);

    // From here on there is no marker for a missing value: each setter is called even if the
    // member was left at its default.
    java.call("setActivity", message.activity);
    java.call("setPackageDownloadUrl", message.packageDownloadUrl);
    java.call("setPackageName", message.packageName);
    java.call("setIcon_res", message.icon_res);
    java.call("setRing_raw", message.ring_raw);
    java.call("setSmall_icon", message.small_icon);
    java.call("setContent", message.content);
    java.call("setCustom_content", message.custom_content);
    java.call("setDate", message.date);
    java.call("setHour", message.hour);
    java.call("setIntent", message.intent);
    java.call("setMin", message.min);
    java.call("setTitle", message.title);
    java.call("setUrl", message.url);
    return java;
}

jni::ArrayList NewJavaList(const std::vector<std::string>& texts) {
    return jni::newList<jni::ArrayList>(texts, jni::newString);
}

jni::HashMap NewJavaMap(const std::vector<KVPair>& pairs) {
    jni::HashMap map = jni::HashMap::make();
    for (const auto& [key, value] : pairs) {
        // Generics are erased in Java, so the real signature of `put` takes two Objects and
        // returns an Object. Hence both strings are wrapped as `AnyObject`; a signature with
        // String would not be found. The returned previous value is dropped. The pairs a=1 and a=2
        // leave one entry, a=2.
        map.call<jni::AnyObject>("put", jni::AnyObject(jni::newString(key)),
                                 jni::AnyObject(jni::newString(value)));
    }
    return map;
}

}  // namespace umbrine
