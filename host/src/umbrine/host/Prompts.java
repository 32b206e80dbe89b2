package umbrine.host;

import static java.util.Map.entry;

import java.util.Map;

/** Shows the game's prompts, which come in Chinese, in the language that the player chose. */
public final class Prompts {
    static final String PICTURE_SAVED = "图片已保存到：";
    static final String NOT_SHARED = "分享失败";

    // clang-format off
    private static final Map<String, String> ENGLISH = Map.ofEntries(
        entry("登录授权成功", "You are logged in."),
        entry("游客登录成功", "You are playing as a guest."),
        entry("登录授权失败", "The login failed."),
        entry("登录授权取消", "The login was cancelled."),
        entry("网络未连接", "There is no network connection."),
        entry("未安装Tulo", "Tulo is not installed. You can play as a guest."),
        entry("未安装Murmel", "Murmel is not installed. You can play as a guest."),
        entry("帐号异常，请启动游戏", "The guest account is not available. Please restart the game."),
        entry("网络出错", "The network did not answer."),
        entry("服务器出错", "The game server is not working."),
        entry("服务器繁忙，稍后再试", "The game server is busy. Please try later."),
        entry("无法存档，请检查存储空间", "The game cannot be saved. Please check the free space."),
        entry("分享成功", "Shared."),
        entry(NOT_SHARED, "Sharing failed."),
        entry(PICTURE_SAVED, "Picture saved as "));
    // clang-format on

    private Prompts() {}

    /** A text without a translation stays as it is. */
    public static String inEnglish(String chinese) {
        return ENGLISH.getOrDefault(chinese, chinese);
    }

    static void show(String chinese) {
        show(chinese, "");
    }

    static void show(String chinese, String detail) {
        Desktop.showPrompt(chinese + detail, inEnglish(chinese) + detail);
    }
}
