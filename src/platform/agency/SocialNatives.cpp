// The natives of ZolkAgency for friends, groups and cards.

#include "platform/BridgeLog.h"
#include "platform/RQPlatform.h"
#include "platform/agency/Arguments.h"

namespace umbrine {
extern "C" {

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQQueryTuloMyInfo(JNIEnv*, jclass) {
    return Sdk().RQQueryTuloMyInfo();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQQueryTuloGameFriendsInfo(JNIEnv*, jclass) {
    return Sdk().RQQueryTuloGameFriendsInfo();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQQueryMUMyInfo(JNIEnv*, jclass) {
    return Sdk().RQQueryMUMyInfo();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQQueryMUGameFriendsInfo(JNIEnv*, jclass) {
    return Sdk().RQQueryMUGameFriendsInfo();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQAddGameFriendToTulo(JNIEnv*, jclass,
                                                                       jstring friendOpenid,
                                                                       jstring remark,
                                                                       jstring message) {
    Sdk().RQAddGameFriendToTulo(ToText(friendOpenid), ToText(remark), ToText(message));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQGetNearbyPersonInfo(JNIEnv*, jclass) {
    BridgeLog("RQGetNearbyPersonInfo ");
    Sdk().RQGetNearbyPersonInfo();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQCleanLocation(JNIEnv*, jclass) {
    BridgeLog("RQCleanLocation ");
    return Sdk().RQCleanLocation();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQGetLocationInfo(JNIEnv*, jclass) {
    BridgeLog("RQGetLocationInfo ");
    return Sdk().RQGetLocationInfo();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQBindTuloGroup(JNIEnv*, jclass, jstring unionId,
                                                                 jstring unionName, jstring zoneId,
                                                                 jstring signature) {
    Sdk().RQBindTuloGroup(ToText(unionId), ToText(unionName), ToText(zoneId), ToText(signature));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQJoinTuloGroup(JNIEnv*, jclass,
                                                                 jstring groupKey) {
    Sdk().RQJoinTuloGroup(ToText(groupKey));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQQueryTuloGroupInfo(JNIEnv*, jclass,
                                                                      jstring unionId,
                                                                      jstring zoneId) {
    Sdk().RQQueryTuloGroupInfo(ToText(unionId), ToText(zoneId));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQUnbindTuloGroup(JNIEnv*, jclass,
                                                                   jstring groupOpenid,
                                                                   jstring unionId) {
    Sdk().RQUnbindTuloGroup(ToText(groupOpenid), ToText(unionId));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQQueryTuloGroupKey(JNIEnv*, jclass,
                                                                     jstring groupOpenid) {
    Sdk().RQQueryTuloGroupKey(ToText(groupOpenid));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQCreateMUGroup(JNIEnv*, jclass, jstring groupId,
                                                                 jstring groupName,
                                                                 jstring nickName) {
    Sdk().RQCreateMUGroup(ToText(groupId), ToText(groupName), ToText(nickName));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQJoinMUGroup(JNIEnv*, jclass, jstring groupId,
                                                               jstring nickName) {
    Sdk().RQJoinMUGroup(ToText(groupId), ToText(nickName));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQQueryMUGroupInfo(JNIEnv*, jclass,
                                                                    jstring groupId,
                                                                    jstring openIdList) {
    Sdk().RQQueryMUGroupInfo(ToText(groupId), ToText(openIdList));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQAddCardToMUCardPackage(JNIEnv*, jclass,
                                                                          jstring cardId,
                                                                          jstring timestamp,
                                                                          jstring signature) {
    Sdk().RQAddCardToMUCardPackage(ToText(cardId), ToText(timestamp), ToText(signature));
}

}  // extern "C"
}  // namespace umbrine
