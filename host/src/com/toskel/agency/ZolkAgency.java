package com.toskel.agency;

import com.harvail.zolk.api.LoginRet;
import com.harvail.zolk.api.eADType;
import com.harvail.zolk.api.eMurmelScene;
import com.harvail.zolk.api.eTuloScene;
import com.harvail.zolk.notice.NoticeInfo;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Vector;

/** The game library as Java calls it: the message channel, and the SDK by way of its facade. */
public final class ZolkAgency {
    private ZolkAgency() {}

    // The activity and the observers.

    /** Names the receiver of the game's messages. */
    public static native void SetSdkAgencyActivity(AgencyActivity activity);
    /** Names who is told of a login. */
    public static native void SetActivity(AgencyActivity activity);
    public static native void JavaMessageToNative(String tag, String[] infos);
    /** 1 registers the game's platform observer; any other number changes nothing. */
    public static native void setObserver(int type);
    public static native void RQSetADObserver();
    public static native void RQSetRealNameAuthObserver();
    public static native void RQSetSaveUpdateObserver();

    // Logging in and out.

    public static native void RQLogin(int platform);
    public static native void RQQrCodeLogin(int platform);
    public static native void RQLoginWithLocalInfo();
    public static native boolean RQSwitchUser(boolean accept);
    public static native boolean RQLogout();
    public static native void RQRefreshMUToken();
    public static native int RQGetLoginRecord(LoginRet ret);
    public static native void RQSetPermission(int permissions);

    // What is installed, versions and diagnostics.

    public static native boolean RQIsPlatformInstalled(int platform);
    public static native boolean RQIsPlatformSupportApi(int platform);
    public static native boolean RQCheckApiSupport(int api);
    public static native String RQGetPlatformAPPVersion(int platform);
    public static native String RQGetVersion();
    public static native String RQGetChannelId();
    public static native String RQGetRegisterChannelId();
    public static native String RQGetPfKey();
    public static native String RQGetPf(String customInfo);
    public static native void RQLogVersion();
    public static native void RQEnableCrashReport(boolean first, boolean second);
    public static native void RQGlitzLog(int level, String text);

    // Sharing through Tulo.

    public static native void RQSendToTulo(eTuloScene scene, String title, String summary,
        String targetUrl, String imageUrl, int imageUrlLength);
    public static native void RQSendToTuloWithPhoto(eTuloScene scene, String imagePath);
    public static native void RQSendToTuloWithMusic(eTuloScene scene, String title, String summary,
        String musicUrl, String musicDataUrl, String imageUrl);
    public static native void RQSendToTuloWithVideo(String summary, String videoPath);
    public static native void RQSendToTuloWithRichPhoto(String summary, ArrayList<String> photos);
    public static native boolean RQSendToTuloGameFriend(int act, String friendOpenid, String title,
        String summary, String targetUrl, String imgUrl, String previewText, String gameTag);

    // Sharing through Murmel.

    public static native void RQSendToMurmel(
        String title, String summary, String tag, byte[] image, int imageLength, String messageExt);
    public static native void RQSendToMurmelWithUrl(eMurmelScene scene, String title,
        String summary, String url, String tag, byte[] image, int imageLength, String messageExt);
    public static native void RQSendToMurmelWithPhoto(
        eMurmelScene scene, String tag, byte[] image, int imageLength);
    public static native void RQSendToMurmelWithPhoto(eMurmelScene scene, String tag, byte[] image,
        int imageLength, String messageExt, String action);
    public static native void RQSendToMurmelWithPhotoPath(
        eMurmelScene scene, String tag, String imagePath, String messageExt, String action);
    public static native void RQSendToMurmelWithMusic(eMurmelScene scene, String title,
        String summary, String musicUrl, String musicDataUrl, String tag, byte[] image,
        int imageLength, String messageExt, String action);
    public static native boolean RQSendToMUGameFriend(String friendOpenId, String title,
        String description, String mediaId, String messageExt, String mediaTagName);
    public static native void RQSendToMUGroup(int messageType, int subType, String groupId,
        String title, String summary, String messageExt, String tag, String imageUrl,
        String extInfo);
    /** Sends a sample message of the kind "MsgText", "MsgImage", "MsgVideo" or "MsgLink". */
    public static native boolean RQSendMessageToMurmelGameCenter(String kind, String friendOpenId);

    // Friends and people nearby.

    public static native boolean RQQueryTuloMyInfo();
    public static native boolean RQQueryTuloGameFriendsInfo();
    public static native boolean RQQueryMUMyInfo();
    public static native boolean RQQueryMUGameFriendsInfo();
    public static native void RQAddGameFriendToTulo(
        String friendOpenid, String remark, String message);
    public static native void RQGetNearbyPersonInfo();
    public static native boolean RQCleanLocation();
    public static native boolean RQGetLocationInfo();

    // Groups and cards.

    public static native void RQBindTuloGroup(
        String unionId, String unionName, String zoneId, String signature);
    public static native void RQJoinTuloGroup(String groupKey);
    public static native void RQQueryTuloGroupInfo(String unionId, String zoneId);
    public static native void RQUnbindTuloGroup(String groupOpenid, String unionId);
    public static native void RQQueryTuloGroupKey(String groupOpenid);
    public static native void RQCreateMUGroup(String groupId, String groupName, String nickName);
    public static native void RQJoinMUGroup(String groupId, String nickName);
    public static native void RQQueryMUGroupInfo(String groupId, String openIdList);
    public static native void RQAddCardToMUCardPackage(
        String cardId, String timestamp, String signature);

    // Advertisements, notices and links.

    public static native void RQShowAD(eADType scene);
    public static native void RQCloseAD(eADType scene);
    public static native void RQShowNotice(String scene);
    public static native void RQHideScrollNotice();
    public static native Vector<NoticeInfo> RQGetNoticeData(String scene);
    public static native void RQOpenUrl(String url);
    public static native void RQOpenUrlWithScreen(String url, int screenDir);
    public static native String RQGetEncodeUrl(String url);
    public static native void RQOpenOruCenter(String parameters);
    public static native void RQOpenMurmelDeeplink(String link);

    // Feedback and reports.

    public static native void RQStartGameStatus(String status);
    public static native void RQEndGameStatus(String status, int outcome, int errorCode);
    public static native boolean RQFeedBack(String game, String txt);
    public static native void RQFeedBack(String body);
    public static native void RQReportEvent(String name, String body, boolean atOnce);
    public static native void RQReportEvent(
        String name, HashMap<String, String> parameters, boolean atOnce);
    public static native void RQTestSpeed(ArrayList<String> addresses);

    // Updates and notifications.

    public static native void RQStartSaveUpdate(boolean useVurt);
    public static native void RQCheckNeedUpdate();
    public static native int RQCheckVurtInstalled();
    public static native void RQSetPushTag(String tag);
    public static native void RQDeletePushTag(String tag);
    /** Schedules a sample notification. */
    public static native long RQAddLocalNotification(String date, String hour, String minute);
    public static native void RQClearLocalNotifications();
}
