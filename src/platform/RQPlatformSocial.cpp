// The facade's operations for friends, groups and cards.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/RQPlatform.h"

namespace umbrine {

bool RQPlatform::RQQueryTuloMyInfo() { return Call<bool>("RQQueryTuloMyInfo"); }

bool RQPlatform::RQQueryTuloGameFriendsInfo() { return Call<bool>("RQQueryTuloGameFriendsInfo"); }

bool RQPlatform::RQQueryMUMyInfo() { return Call<bool>("RQQueryMUMyInfo"); }

bool RQPlatform::RQQueryMUGameFriendsInfo() { return Call<bool>("RQQueryMUGameFriendsInfo"); }

void RQPlatform::RQAddGameFriendToTulo(Text friendOpenid, Text remark, Text message) {
    BridgeLog("RQPlatform::RQAddGameFriendToTulo start");
    Call("RQAddGameFriendToTulo", friendOpenid, remark, message);
    BridgeLog("RQPlatform::RQAddGameFriendToTulo end");
}

void RQPlatform::RQGetNearbyPersonInfo() { Call("RQGetNearbyPersonInfo"); }

bool RQPlatform::RQCleanLocation() { return Call<bool>("RQCleanLocation"); }

bool RQPlatform::RQGetLocationInfo() { return Call<bool>("RQGetLocationInfo"); }

void RQPlatform::RQBindTuloGroup(Text unionId, Text unionName, Text zoneId, Text signature) {
    BridgeLog("RQPlatform::RQBindTuloGroup start");
    Call("RQBindTuloGroup", unionId, unionName, zoneId, signature);
    BridgeLog("RQPlatform::RQBindTuloGroup end");
}

void RQPlatform::RQJoinTuloGroup(Text groupKey) {
    BridgeLog("RQPlatform::RQJoinTuloGroup start");
    Call("RQJoinTuloGroup", groupKey);
    BridgeLog("RQPlatform::RQJoinTuloGroup end");
}

void RQPlatform::RQQueryTuloGroupInfo(Text unionId, Text zoneId) {
    BridgeLog("RQPlatform::RQQueryTuloGroupInfo start");
    Call("RQQueryTuloGroupInfo", unionId, zoneId);
    BridgeLog("RQPlatform::RQQueryTuloGroupInfo end");
}

void RQPlatform::RQUnbindTuloGroup(Text groupOpenid, Text unionId) {
    BridgeLog("RQPlatform::RQUnbindTuloGroup start");
    Call("RQUnbindTuloGroup", groupOpenid, unionId);
    BridgeLog("RQPlatform::RQUnbindTuloGroup end");
}

void RQPlatform::RQQueryTuloGroupKey(Text groupOpenid) {
    BridgeLog("RQPlatform::RQQueryTuloGroupKey start");
    Call("RQQueryTuloGroupKey", groupOpenid);
    BridgeLog("RQPlatform::RQQueryTuloGroupKey end");
}

void RQPlatform::RQCreateMUGroup(Text groupId, Text groupName, Text nickName) {
    BridgeLog("RQCreateMUGroup  : ");
    Call("RQCreateMUGroup", groupId, groupName, nickName);
}

void RQPlatform::RQJoinMUGroup(Text groupId, Text nickName) {
    BridgeLog("RQJoinMUGroup  : ");
    Call("RQJoinMUGroup", groupId, nickName);
}

void RQPlatform::RQQueryMUGroupInfo(Text groupId, Text openIdList) {
    BridgeLog("RQQueryMUGroupInfo  : ");
    Call("RQQueryMUGroupInfo", groupId, openIdList);
}

void RQPlatform::RQAddCardToMUCardPackage(Text cardId, Text timestamp, Text signature) {
    BridgeLog("RQPlatform::RQAddCardToMUCardPackage start");
    Call("RQAddCardToMUCardPackage", cardId, timestamp, signature);
    BridgeLog("RQPlatform::RQAddCardToMUCardPackage end");
}

}  // namespace umbrine
