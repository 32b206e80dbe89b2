// The facade's operations for sharing.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/MUMessage.h"
#include "platform/RQPlatform.h"

namespace umbrine {

void RQPlatform::RQSendToTulo(_eTuloScene scene, Text title, Text summary, Text targetUrl,
                              Text imageUrl, int imageUrlLength) {
    BridgeLog("RQPlatform::RQSendToTulo title:{}", title);
    Call("RQSendToTulo", scene, title, summary, targetUrl, imageUrl, imageUrlLength);
}

void RQPlatform::RQSendToTuloWithPhoto(_eTuloScene scene, Text imagePath) {
    Call("RQSendToTuloWithPhoto", scene, imagePath);
}

void RQPlatform::RQSendToTuloWithMusic(_eTuloScene scene, Text title, Text summary, Text musicUrl,
                                       Text musicDataUrl, Text imageUrl) {
    BridgeLog("RQPlatform::RQSendToTuloWithMusic cScene={}", static_cast<int>(scene));
    Call("RQSendToTuloWithMusic", scene, title, summary, musicUrl, musicDataUrl, imageUrl);
    BridgeLog("RQPlatform::RQSendToTuloWithMusic end");
}

void RQPlatform::RQSendToTuloWithVideo(Text summary, Text videoPath) {
    BridgeLog("RQPlatform::RQSendToTuloWithVideo");
    Call("RQSendToTuloWithVideo", summary, videoPath);
}

void RQPlatform::RQSendToTuloWithRichPhoto(Text summary, const std::vector<std::string>& photos) {
    BridgeLog("RQPlatform::RQSendToTuloWithRichPhoto");
    Call("RQSendToTuloWithRichPhoto", summary, NewJavaList(photos));
}

bool RQPlatform::RQSendToTuloGameFriend(int act, Text friendOpenid, Text title, Text summary,
                                        Text targetUrl, Text imgUrl, Text previewText, Text gameTag,
                                        Text extInfo) {
    BridgeLog("RQSendToTuloGameFriend cAct {} : ", act);
    BridgeLog("RQSendToTuloGameFriend cFriendOpenid : {} ", friendOpenid);
    BridgeLog("RQSendToTuloGameFriend cTitle : {} ", title);
    BridgeLog("RQSendToTuloGameFriend cSummary : {} ", summary);
    BridgeLog("RQSendToTuloGameFriend cTargetUrl : {} ", targetUrl);
    BridgeLog("RQSendToTuloGameFriend cImgUrl : {} ", imgUrl);
    BridgeLog("RQSendToTuloGameFriend cPreviewText : {} ", previewText);
    BridgeLog("RQSendToTuloGameFriend cGameTag : {} ", gameTag);
    BridgeLog("RQSendToTuloGameFriend cExtZolkinfo : {} ", extInfo);
    BridgeLog("RQSendToTuloGameFriend befor java {}", act);
    const bool sent = Call<bool>("RQSendToTuloGameFriend", act, friendOpenid, title, summary,
                                 targetUrl, imgUrl, previewText, gameTag, extInfo);
    BridgeLog("RQSendToTuloGameFriend end ret = {:d} : ", sent);
    return sent;
}

void RQPlatform::RQSendToMurmel(Text title, Text summary, Text tag, Bytes image, Text messageExt) {
    BridgeLog("RQPlatform::RQSendToMurmel no scene title:{}", title);
    Call("RQSendToMurmel", title, summary, tag, image, static_cast<int>(image.size()), messageExt);
}

void RQPlatform::RQSendToMurmelWithUrl(_eMurmelScene scene, Text title, Text summary, Text url,
                                       Text tag, Bytes image, Text messageExt) {
    BridgeLog("RQPlatform::RQSendToMurmelWithUrl no scene title:{}", title);
    Call("RQSendToMurmelWithUrl", scene, title, summary, url, tag, image,
         static_cast<int>(image.size()), messageExt);
}

void RQPlatform::RQSendToMurmelWithPhoto(_eMurmelScene scene, Text tag, Bytes image) {
    BridgeLog("RQPlatform::RQSendToMurmelWithPhoto imgDataLen={}", image.size());
    Call("RQSendToMurmelWithPhoto", scene, tag, image, static_cast<int>(image.size()));
}

void RQPlatform::RQSendToMurmelWithPhoto(_eMurmelScene scene, Text tag, Bytes image,
                                         Text messageExt, Text action) {
    BridgeLog("RQPlatform::RQSendToMurmelWithPhoto imgDataLen={}", image.size());
    Call("RQSendToMurmelWithPhoto", scene, tag, image, static_cast<int>(image.size()), messageExt,
         action);
}

void RQPlatform::RQSendToMurmelWithPhotoPath(_eMurmelScene scene, Text tag, Text imagePath,
                                             Text messageExt, Text action) {
    BridgeLog("RQPlatform::RQSendToMurmelWithPhotoPath imgPath={}", imagePath);
    Call("RQSendToMurmelWithPhotoPath", scene, tag, imagePath, messageExt, action);
}

void RQPlatform::RQSendToMurmelWithMusic(_eMurmelScene scene, Text title, Text summary,
                                         Text musicUrl, Text musicDataUrl, Text tag, Bytes image,
                                         Text messageExt, Text action) {
    Call("RQSendToMurmelWithMusic", scene, title, summary, musicUrl, musicDataUrl, tag, image,
         static_cast<int>(image.size()), messageExt, action);
}

bool RQPlatform::RQSendToMUGameFriend(Text friendOpenId, Text title, Text description, Text mediaId,
                                      Text messageExt, Text mediaTagName, Text extInfo) {
    BridgeLog("RQSendToMUGameFriend cFriendOpenId : {} ", friendOpenId);
    BridgeLog("RQSendToMUGameFriend cTitle : {} ", title);
    BridgeLog("RQSendToMUGameFriend cMediaId : {} ", mediaId);
    BridgeLog("RQSendToMUGameFriend cMessageExt : {} ", messageExt);
    BridgeLog("RQSendToMUGameFriend cMediaTagName : {} ", mediaTagName);
    BridgeLog("RQSendToMUGameFriend cDescription : {} ", description);
    BridgeLog("RQSendToMUGameFriend cExtZolkInfo : {} ", extInfo);
    // The SDK takes the media id later than this operation does.
    const bool sent = Call<bool>("RQSendToMUGameFriend", friendOpenId, title, description,
                                 messageExt, mediaTagName, mediaId, extInfo);
    BridgeLog("RQSendToMUGameFriend end ret = {:d} : ", sent);
    return sent;
}

void RQPlatform::RQSendToMUGroup(int messageType, int subType, Text groupId, Text title,
                                 Text summary, Text messageExt, Text tag, Text imageUrl,
                                 Text extInfo) {
    BridgeLog("RQSendToMUGroup start   : ");
    Call("RQSendToMUGroup", messageType, subType, groupId, title, summary, messageExt, tag,
         imageUrl, extInfo);
    BridgeLog("RQSendToMUGroup end   : ");
}

bool RQPlatform::RQSendMessageToMurmelGameCenter(Text friendOpenId, Text title, Text content,
                                                 const MUMessageTypeInfo& info,
                                                 const MUMessageButton& button, Text extInfo) {
    BridgeLog("RQSendMessageToMurmelGameCenter friendOpenId: {}", friendOpenId);
    BridgeLog("RQSendMessageToMurmelGameCenter title: {}", title);
    BridgeLog("RQSendMessageToMurmelGameCenter content: {}", content);
    BridgeLog("RQSendMessageToMurmelGameCenter zolkExtInfo: {}", extInfo);
    const jni::Instance<"com/harvail/zolk/murmel/MsgBase"> javaInfo = info.getJavaObject();
    const jni::Instance<"com/harvail/zolk/murmel/BtnBase"> javaButton = button.getJavaObject();
    return Call<bool>("RQSendMessageToMurmelGameCenter", friendOpenId, title, content, javaInfo,
                      javaButton, extInfo);
}

}  // namespace umbrine
