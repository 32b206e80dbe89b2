// The natives of ZolkAgency for sharing.

#include "platform/BridgeLog.h"
#include "platform/RQPlatform.h"
#include "platform/agency/Arguments.h"
#include "platform/agency/Samples.h"

namespace umbrine {
extern "C" {

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToTulo(JNIEnv*, jclass, jobject scene,
                                                              jstring title, jstring summary,
                                                              jstring targetUrl, jstring imageUrl,
                                                              jint imageUrlLength) {
    Sdk().RQSendToTulo(ToScene<_eTuloScene>(scene), ToText(title), ToText(summary),
                       ToText(targetUrl), ToText(imageUrl), imageUrlLength);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToTuloWithPhoto(JNIEnv*, jclass,
                                                                       jobject scene,
                                                                       jstring imagePath) {
    Sdk().RQSendToTuloWithPhoto(ToScene<_eTuloScene>(scene), jni::readString(imagePath));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToTuloWithMusic(
    JNIEnv*, jclass, jobject scene, jstring title, jstring summary, jstring musicUrl,
    jstring musicDataUrl, jstring imageUrl) {
    Sdk().RQSendToTuloWithMusic(ToScene<_eTuloScene>(scene), ToText(title), ToText(summary),
                                ToText(musicUrl), ToText(musicDataUrl), ToText(imageUrl));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToTuloWithVideo(JNIEnv*, jclass,
                                                                       jstring summary,
                                                                       jstring videoPath) {
    Sdk().RQSendToTuloWithVideo(ToText(summary), ToText(videoPath));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToTuloWithRichPhoto(JNIEnv*, jclass,
                                                                           jstring summary,
                                                                           jobject photos) {
    Sdk().RQSendToTuloWithRichPhoto(ToText(summary), ToWholeTexts(photos));
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQSendToTuloGameFriend(
    JNIEnv*, jclass, jint act, jstring friendOpenid, jstring title, jstring summary,
    jstring targetUrl, jstring imgUrl, jstring previewText, jstring gameTag) {
    return Sdk().RQSendToTuloGameFriend(act, ToText(friendOpenid), ToText(title), ToText(summary),
                                        ToText(targetUrl), ToText(imgUrl), ToText(previewText),
                                        ToText(gameTag));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToMurmel(JNIEnv*, jclass, jstring title,
                                                                jstring summary, jstring tag,
                                                                jbyteArray image, jint imageLength,
                                                                jstring messageExt) {
    const auto bytes = ToBytes(image, imageLength);
    if (!bytes) return;
    Sdk().RQSendToMurmel(ToText(title), ToText(summary), ToText(tag), *bytes, ToText(messageExt));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToMurmelWithUrl(
    JNIEnv*, jclass, jobject scene, jstring title, jstring summary, jstring url, jstring tag,
    jbyteArray image, jint imageLength, jstring messageExt) {
    const auto bytes = ToBytes(image, imageLength);
    if (!bytes) return;
    Sdk().RQSendToMurmelWithUrl(ToScene<_eMurmelScene>(scene), ToText(title), ToText(summary),
                                ToText(url), ToText(tag), *bytes, ToText(messageExt));
}

JNIEXPORT void
Java_com_toskel_agency_ZolkAgency_RQSendToMurmelWithPhoto__Lcom_harvail_zolk_api_eMurmelScene_2Ljava_lang_String_2_3BI(
    JNIEnv*, jclass, jobject scene, jstring tag, jbyteArray image, jint imageLength) {
    const auto bytes = ToBytes(image, imageLength);
    if (!bytes) return;
    Sdk().RQSendToMurmelWithPhoto(ToScene<_eMurmelScene>(scene), ToText(tag), *bytes);
}

JNIEXPORT void
Java_com_toskel_agency_ZolkAgency_RQSendToMurmelWithPhoto__Lcom_harvail_zolk_api_eMurmelScene_2Ljava_lang_String_2_3BILjava_lang_String_2Ljava_lang_String_2(
    JNIEnv*, jclass, jobject scene, jstring tag, jbyteArray image, jint imageLength,
    jstring messageExt, jstring action) {
    const auto bytes = ToBytes(image, imageLength);
    if (!bytes) return;
    Sdk().RQSendToMurmelWithPhoto(ToScene<_eMurmelScene>(scene), ToText(tag), *bytes,
                                  ToText(messageExt), ToText(action));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToMurmelWithPhotoPath(
    JNIEnv*, jclass, jobject scene, jstring tag, jstring imagePath, jstring messageExt,
    jstring action) {
    Sdk().RQSendToMurmelWithPhotoPath(ToScene<_eMurmelScene>(scene), ToText(tag), ToText(imagePath),
                                      ToText(messageExt), ToText(action));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToMurmelWithMusic(
    JNIEnv*, jclass, jobject scene, jstring title, jstring summary, jstring musicUrl,
    jstring musicDataUrl, jstring tag, jbyteArray image, jint imageLength, jstring messageExt,
    jstring action) {
    const auto bytes = ToBytes(image, imageLength);
    if (!bytes) return;
    Sdk().RQSendToMurmelWithMusic(ToScene<_eMurmelScene>(scene), ToText(title), ToText(summary),
                                  ToText(musicUrl), ToText(musicDataUrl), ToText(tag), *bytes,
                                  ToText(messageExt), ToText(action));
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQSendToMUGameFriend(
    JNIEnv*, jclass, jstring friendOpenId, jstring title, jstring description, jstring mediaId,
    jstring messageExt, jstring mediaTagName) {
    return Sdk().RQSendToMUGameFriend(ToText(friendOpenId), ToText(title), ToText(description),
                                      ToText(mediaId), ToText(messageExt), ToText(mediaTagName));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSendToMUGroup(
    JNIEnv*, jclass, jint messageType, jint subType, jstring groupId, jstring title,
    jstring summary, jstring messageExt, jstring tag, jstring imageUrl, jstring extInfo) {
    Sdk().RQSendToMUGroup(messageType, subType, ToText(groupId), ToText(title), ToText(summary),
                          ToText(messageExt), ToText(tag), ToText(imageUrl), ToText(extInfo));
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQSendMessageToMurmelGameCenter(
    JNIEnv*, jclass, jstring kind, jstring friendOpenId) {
    BridgeLog("RQSendMessageToMurmelGameCenter");
    return SendSampleMessage(ToText(kind), ToText(friendOpenId));
}

}  // extern "C"
}  // namespace umbrine
