package com.harvail.zolk.api;

import com.harvail.zolk.consts.EPlatform;
import com.harvail.zolk.murmel.BtnBase;
import com.harvail.zolk.murmel.MsgBase;
import com.harvail.zolk.notice.NoticeInfo;
import com.harvail.zolk.notice.eZOLK_SCREENDIR;
import com.harvail.zolk.stat.eGlitzLogLevel;
import com.harvail.zolk.tulo.ApiName;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Vector;

/** The platform SDK as the game library calls it. Every request goes to the backend. */
public final class RQPlatform {
    private static volatile Backend backend;

    private RQPlatform() {}

    /** Must be called before the game library is loaded. */
    public static void setBackend(Backend newBackend) {
        backend = newBackend;
    }

    // Logging in and out.

    public static void RQLogin(EPlatform platform) {
        tell("RQLogin", platform);
    }

    public static void RQQrCodeLogin(EPlatform platform) {
        tell("RQQrCodeLogin", platform);
    }

    public static void RQLoginWithLocalInfo() {
        tell("RQLoginWithLocalInfo");
    }

    public static boolean RQSwitchUser(boolean accept) {
        return askBoolean("RQSwitchUser", accept);
    }

    public static boolean RQLogout() {
        return askBoolean("RQLogout");
    }

    public static void RQRefreshMUToken() {
        tell("RQRefreshMUToken");
    }

    public static int RQGetLoginRecord(LoginRet ret) {
        return askInt("RQGetLoginRecord", ret);
    }

    public static void RQSetPermission(int permissions) {
        tell("RQSetPermission", permissions);
    }

    // What is installed, versions and diagnostics.

    public static boolean RQIsPlatformInstalled(EPlatform platform) {
        return askBoolean("RQIsPlatformInstalled", platform);
    }

    public static boolean RQIsPlatformSupportApi(EPlatform platform) {
        return askBoolean("RQIsPlatformSupportApi", platform);
    }

    public static boolean RQCheckApiSupport(ApiName api) {
        return askBoolean("RQCheckApiSupport", api);
    }

    public static String RQGetPlatformAPPVersion(EPlatform platform) {
        return askText("RQGetPlatformAPPVersion", platform);
    }

    public static String RQGetVersion() {
        return askText("RQGetVersion");
    }

    public static String RQGetChannelId() {
        return askText("RQGetChannelId");
    }

    public static String RQGetRegisterChannelId() {
        return askText("RQGetRegisterChannelId");
    }

    public static String RQGetPfKey() {
        return askText("RQGetPfKey");
    }

    public static String RQGetPf(String customInfo) {
        return askText("RQGetPf", customInfo);
    }

    public static void RQLogVersion() {
        tell("RQLogVersion");
    }

    public static void RQEnableCrashReport(boolean first, boolean second) {
        tell("RQEnableCrashReport", first, second);
    }

    public static void RQGlitzLog(eGlitzLogLevel level, String text) {
        tell("RQGlitzLog", level, text);
    }

    // Sharing through Tulo.

    public static void RQSendToTulo(eTuloScene scene, String title, String summary,
        String targetUrl, String imageUrl, int imageUrlLength) {
        tell("RQSendToTulo", scene, title, summary, targetUrl, imageUrl, imageUrlLength);
    }

    public static void RQSendToTuloWithPhoto(eTuloScene scene, String imagePath) {
        tell("RQSendToTuloWithPhoto", scene, imagePath);
    }

    public static void RQSendToTuloWithMusic(eTuloScene scene, String title, String summary,
        String musicUrl, String musicDataUrl, String imageUrl) {
        tell("RQSendToTuloWithMusic", scene, title, summary, musicUrl, musicDataUrl, imageUrl);
    }

    public static void RQSendToTuloWithVideo(String summary, String videoPath) {
        tell("RQSendToTuloWithVideo", summary, videoPath);
    }

    public static void RQSendToTuloWithRichPhoto(String summary, ArrayList<String> photos) {
        tell("RQSendToTuloWithRichPhoto", summary, photos);
    }

    public static boolean RQSendToTuloGameFriend(int act, String friendOpenid, String title,
        String summary, String targetUrl, String imgUrl, String previewText, String gameTag,
        String extInfo) {
        return askBoolean("RQSendToTuloGameFriend", act, friendOpenid, title, summary, targetUrl,
            imgUrl, previewText, gameTag, extInfo);
    }

    // Sharing through Murmel.

    public static void RQSendToMurmel(String title, String summary, String tag, byte[] image,
        int imageLength, String messageExt) {
        tell("RQSendToMurmel", title, summary, tag, image, imageLength, messageExt);
    }

    public static void RQSendToMurmelWithUrl(eMurmelScene scene, String title, String summary,
        String url, String tag, byte[] image, int imageLength, String messageExt) {
        tell("RQSendToMurmelWithUrl", scene, title, summary, url, tag, image, imageLength,
            messageExt);
    }

    public static void RQSendToMurmelWithPhoto(
        eMurmelScene scene, String tag, byte[] image, int imageLength) {
        tell("RQSendToMurmelWithPhoto", scene, tag, image, imageLength);
    }

    public static void RQSendToMurmelWithPhoto(eMurmelScene scene, String tag, byte[] image,
        int imageLength, String messageExt, String action) {
        tell("RQSendToMurmelWithPhoto", scene, tag, image, imageLength, messageExt, action);
    }

    public static void RQSendToMurmelWithPhotoPath(
        eMurmelScene scene, String tag, String imagePath, String messageExt, String action) {
        tell("RQSendToMurmelWithPhotoPath", scene, tag, imagePath, messageExt, action);
    }

    public static void RQSendToMurmelWithMusic(eMurmelScene scene, String title, String summary,
        String musicUrl, String musicDataUrl, String tag, byte[] image, int imageLength,
        String messageExt, String action) {
        tell("RQSendToMurmelWithMusic", scene, title, summary, musicUrl, musicDataUrl, tag, image,
            imageLength, messageExt, action);
    }

    public static boolean RQSendToMUGameFriend(String friendOpenId, String title,
        String description, String messageExt, String mediaTagName, String mediaId,
        String extInfo) {
        return askBoolean("RQSendToMUGameFriend", friendOpenId, title, description, messageExt,
            mediaTagName, mediaId, extInfo);
    }

    public static void RQSendToMUGroup(int messageType, int subType, String groupId, String title,
        String summary, String messageExt, String tag, String imageUrl, String extInfo) {
        tell("RQSendToMUGroup", messageType, subType, groupId, title, summary, messageExt, tag,
            imageUrl, extInfo);
    }

    public static boolean RQSendMessageToMurmelGameCenter(String friendOpenId, String title,
        String content, MsgBase info, BtnBase button, String extInfo) {
        return askBoolean(
            "RQSendMessageToMurmelGameCenter", friendOpenId, title, content, info, button, extInfo);
    }

    // Friends and people nearby.

    public static boolean RQQueryTuloMyInfo() {
        return askBoolean("RQQueryTuloMyInfo");
    }

    public static boolean RQQueryTuloGameFriendsInfo() {
        return askBoolean("RQQueryTuloGameFriendsInfo");
    }

    public static boolean RQQueryMUMyInfo() {
        return askBoolean("RQQueryMUMyInfo");
    }

    public static boolean RQQueryMUGameFriendsInfo() {
        return askBoolean("RQQueryMUGameFriendsInfo");
    }

    public static void RQAddGameFriendToTulo(String friendOpenid, String remark, String message) {
        tell("RQAddGameFriendToTulo", friendOpenid, remark, message);
    }

    public static void RQGetNearbyPersonInfo() {
        tell("RQGetNearbyPersonInfo");
    }

    public static boolean RQCleanLocation() {
        return askBoolean("RQCleanLocation");
    }

    public static boolean RQGetLocationInfo() {
        return askBoolean("RQGetLocationInfo");
    }

    // Groups and cards.

    public static void RQBindTuloGroup(
        String unionId, String unionName, String zoneId, String signature) {
        tell("RQBindTuloGroup", unionId, unionName, zoneId, signature);
    }

    public static void RQJoinTuloGroup(String groupKey) {
        tell("RQJoinTuloGroup", groupKey);
    }

    public static void RQQueryTuloGroupInfo(String unionId, String zoneId) {
        tell("RQQueryTuloGroupInfo", unionId, zoneId);
    }

    public static void RQUnbindTuloGroup(String groupOpenid, String unionId) {
        tell("RQUnbindTuloGroup", groupOpenid, unionId);
    }

    public static void RQQueryTuloGroupKey(String groupOpenid) {
        tell("RQQueryTuloGroupKey", groupOpenid);
    }

    public static void RQCreateMUGroup(String groupId, String groupName, String nickName) {
        tell("RQCreateMUGroup", groupId, groupName, nickName);
    }

    public static void RQJoinMUGroup(String groupId, String nickName) {
        tell("RQJoinMUGroup", groupId, nickName);
    }

    public static void RQQueryMUGroupInfo(String groupId, String openIdList) {
        tell("RQQueryMUGroupInfo", groupId, openIdList);
    }

    public static void RQAddCardToMUCardPackage(String cardId, String timestamp, String signature) {
        tell("RQAddCardToMUCardPackage", cardId, timestamp, signature);
    }

    // Advertisements, notices and links.

    public static void RQShowAD(eADType scene) {
        tell("RQShowAD", scene);
    }

    public static void RQCloseAD(eADType scene) {
        tell("RQCloseAD", scene);
    }

    public static void RQShowNotice(String scene) {
        tell("RQShowNotice", scene);
    }

    public static void RQHideScrollNotice() {
        tell("RQHideScrollNotice");
    }

    @SuppressWarnings("unchecked")
    public static Vector<NoticeInfo> RQGetNoticeData(String scene) {
        return (Vector<NoticeInfo>) ask(new Vector<>(), "RQGetNoticeData", scene);
    }

    public static void RQOpenUrl(String url) {
        tell("RQOpenUrl", url);
    }

    public static void RQOpenUrl(String url, eZOLK_SCREENDIR screenDir) {
        tell("RQOpenUrl", url, screenDir);
    }

    public static String RQGetEncodeUrl(String url) {
        return askText("RQGetEncodeUrl", url);
    }

    public static boolean RQOpenOruCenter(String parameters) {
        return askBoolean("RQOpenOruCenter", parameters);
    }

    public static void RQOpenMurmelDeeplink(String link) {
        tell("RQOpenMurmelDeeplink", link);
    }

    // Feedback and reports.

    public static void RQStartGameStatus(String status) {
        tell("RQStartGameStatus", status);
    }

    public static void RQEndGameStatus(String status, int outcome, int errorCode) {
        tell("RQEndGameStatus", status, outcome, errorCode);
    }

    public static boolean RQFeedback(String game, String txt) {
        return askBoolean("RQFeedback", game, txt);
    }

    public static void RQFeedback(String body) {
        tell("RQFeedback", body);
    }

    public static void RQReportEvent(String name, String body, boolean atOnce) {
        tell("RQReportEvent", name, body, atOnce);
    }

    public static void RQReportEvent(
        String name, HashMap<String, String> parameters, boolean atOnce) {
        tell("RQReportEvent", name, parameters, atOnce);
    }

    public static void RQTestSpeed(ArrayList<String> addresses) {
        tell("RQTestSpeed", addresses);
    }

    // Updates and notifications.

    public static void RQStartSaveUpdate(boolean useVurt) {
        tell("RQStartSaveUpdate", useVurt);
    }

    public static void RQCheckNeedUpdate() {
        tell("RQCheckNeedUpdate");
    }

    public static int RQCheckVurtInstalled() {
        return askInt("RQCheckVurtInstalled");
    }

    public static void RQSetPushTag(String tag) {
        tell("RQSetPushTag", tag);
    }

    public static void RQDeletePushTag(String tag) {
        tell("RQDeletePushTag", tag);
    }

    public static long RQAddLocalNotification(LocalMessage message) {
        return (Long) ask(0L, "RQAddLocalNotification", message);
    }

    public static void RQClearLocalNotifications() {
        tell("RQClearLocalNotifications");
    }

    private static void tell(String operation, Object... arguments) {
        backend.request(operation, arguments);
    }

    private static Object ask(Object empty, String operation, Object... arguments) {
        Object answer = backend.request(operation, arguments);
        return answer != null ? answer : empty;
    }

    private static boolean askBoolean(String operation, Object... arguments) {
        return (Boolean) ask(false, operation, arguments);
    }

    private static int askInt(String operation, Object... arguments) {
        return (Integer) ask(0, operation, arguments);
    }

    private static String askText(String operation, Object... arguments) {
        return (String) ask("", operation, arguments);
    }
}
