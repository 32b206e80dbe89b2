#pragma once

// The values exchanged with the platform SDK. Fields have the names of their Java counterparts.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SdkFlag.h"

namespace umbrine {

enum class _ePlatform { kAny = 0, kMurmel = 1, kTulo = 2 };
enum class _eADType { kPause = 1, kStop = 2 };
enum class _eMurmelScene { kTimeline = 1 };
enum class _eTuloScene { kTimeline = 1 };
enum class _eZOLK_SCREENDIR { kSensor = 0, kPortrait = 1, kLandscape = 2 };

// Numbers that only pass through the library.
enum class _ApiName {};
enum class eGlitzLogLevel {};
enum class eMSG_NOTICETYPE {};
enum class eMSG_CONTENTTYPE {};

struct KVPair {
    std::string key;
    std::string value;
};

struct TokenRet {
    int type = 0;
    std::string value;
    int64_t expiration = 0;
};

struct loginRet_ {
    SdkFlag flag{};
    std::string desc;
    int platform = 0;
    std::string open_id;
    std::vector<TokenRet> token;
    std::string user_id;
    std::string pf;
    std::string pf_key;
};

/// Another application has woken the game, perhaps for another account.
struct WakeupRet {
    SdkFlag flag{};
    int platform = 0;
    std::string media_tag_name;
    std::string open_id;
    std::string desc;
    std::string lang;
    std::string country;
    std::string messageExt;
    std::vector<KVPair> extInfo;
};

struct ShareRet {
    int platform = 0;
    SdkFlag flag{};
    std::string desc;
    std::string extInfo;
};

/// The result of adding a card to the Murmel card package.
struct CardRet {
    int platform = 0;
    SdkFlag flag{};
    std::string desc;
    std::string open_id;
    std::string mu_card_list;
    std::vector<KVPair> extInfo;
};

struct PersonInfo {
    std::string nickName;
    std::string openId;
    std::string gender;
    std::string pictureSmall;
    std::string pictureMiddle;
    std::string pictureLarge;
    std::string province;
    std::string city;
    bool isFriend = false;
    int distance = 0;
    std::string lang;
    std::string country;
    std::string gpsCity;
};

/// The result of a query for friends or for people nearby.
struct RelationRet {
    SdkFlag flag{};
    std::string desc;
    std::vector<PersonInfo> persons;
};

struct LocationRet {
    SdkFlag flag{};
    std::string desc;
    double longitude = 0;
    double latitude = 0;
};

struct ADRet {
    std::string viewTag;
    _eADType scene{};
};

struct TuloGroupInfo {
    std::string groupName;
    std::string fingerMemo;
    std::string memberNum;
    std::string maxNum;
    std::string ownerOpenid;
    std::string unionid;
    std::string zoneid;
    std::string adminOpenids;
    std::string groupOpenid;
    std::string groupKey;
};

struct MUGroupInfo {
    std::string openIdList;
    std::string memberNum;
    std::string chatRoomURL;
};

/// The result of a group operation; each operation fills only what concerns it.
struct GroupRet {
    SdkFlag flag{};
    int errorCode = 0;
    int platform = 0;
    std::string desc;
    TuloGroupInfo tuloGroupInfo;
    MUGroupInfo muGroupInfo;
};

struct RealNameAuthRet {
    int platform = 0;
    SdkFlag flag{};
    int errorCode = 0;
    std::string desc;
};

struct PicInfo {
    _eZOLK_SCREENDIR mScreenDir{};
    std::string mPicUrl;
    std::string mPicHash;
};

/// One notice of the SDK's own notice service.
struct NoticeInfo {
    std::string mNoticeId;
    std::string mOpenId;
    std::string mNoticeUrl;
    eMSG_NOTICETYPE mNoticeType{};
    std::string mNoticeScene;
    std::string mNoticeStartTime;
    std::string mNoticeEndTime;
    eMSG_CONTENTTYPE mNoticeContentType{};
    std::string mNoticeOrder;
    std::string mNoticeContentWebUrl;
    std::vector<PicInfo> mNoticePics;
    std::string mNoticeTitle;
    std::string mNoticeContent;
};

/// A local notification to schedule.
struct LocalMessage {
    static constexpr int kNotSet = -1;
    static constexpr int kNotification = 1;

    int type = kNotification;
    int action_type = kNotSet;
    int icon_type = kNotSet;
    int lights = kNotSet;
    int ring = kNotSet;
    int vibrate = kNotSet;
    int style_id = kNotSet;
    int builderId = kNotSet;
    std::string content;
    std::string custom_content;
    std::string activity;
    std::string packageDownloadUrl;
    std::string packageName;
    std::string icon_res;
    std::string date;
    std::string hour;
    std::string intent;
    std::string min;
    std::string title;
    std::string url;
    std::string ring_raw;
    std::string small_icon;
};

}  // namespace umbrine
