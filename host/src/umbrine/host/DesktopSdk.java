package umbrine.host;

import com.harvail.zolk.api.Backend;
import com.harvail.zolk.api.CallbackRet;
import com.harvail.zolk.api.LoginRet;
import com.harvail.zolk.api.RQPlatformObserverForSO;
import com.harvail.zolk.api.ShareRet;
import com.harvail.zolk.consts.EPlatform;
import java.io.IOException;

/**
 * The platform SDK on a desktop. Neither messaging service exists here, so their logins fail as
 * not installed, and a shared picture is saved for the player to pass on.
 */
final class DesktopSdk implements Backend {
    private static final int PHOTO_ARGUMENT = 2;

    private final Album album;

    DesktopSdk(Album album) {
        this.album = album;
    }

    @Override
    public Object request(String operation, Object... arguments) {
        switch (operation) {
            case "RQLogin":
            case "RQQrCodeLogin":
                Worker.post(() -> refuseLogin((EPlatform) arguments[0]));
                return null;
            case "RQSwitchUser":
                return !(Boolean) arguments[0]; // there is no other account, but staying works
            case "RQSendToMurmelWithPhoto":
                Worker.post(() -> share((byte[]) arguments[PHOTO_ARGUMENT]));
                return null;
            default:
                Log.info(operation + " has nothing behind it on the desktop");
                return null;
        }
    }

    private static void refuseLogin(EPlatform platform) {
        LoginRet result = new LoginRet();
        result.platform = platform.val();
        result.flag = platform.val() == EPlatform.TULO ? CallbackRet.TULO_NOT_INSTALLED
                                                       : CallbackRet.MURMEL_NOT_INSTALLED;
        RQPlatformObserverForSO.OnLoginNotify(result);
    }

    private void share(byte[] picture) {
        ShareRet result = new ShareRet();
        result.platform = EPlatform.MURMEL;
        try {
            Prompts.show(Prompts.PICTURE_SAVED, album.add(picture).toString());
            result.flag = CallbackRet.SUCCESS;
        } catch (IOException failure) {
            Log.error("cannot save the picture", failure);
            Prompts.show(Prompts.NOT_SHARED);
            result.flag = CallbackRet.ERROR;
        }
        RQPlatformObserverForSO.OnShareNotify(result);
    }
}
