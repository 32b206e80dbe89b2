package umbrine.host;

/** What the game library offers this host: its settings, its window and its loop. */
final class Desktop {
    private Desktop() {}

    /** Call it on the thread that will run the game, before it does. */
    static native void configure(
        String server, String shareTitle, String shareLink, String shareImageLink);

    /** Opens the window and runs the game on this thread until it ends. Gives the exit code. */
    static native int run(String resourceDir, String dataDir, boolean fullscreen);

    /** Shows a line for a few seconds, in the game's language. Any thread may call it. */
    static native void showPrompt(String chinese, String english);
}
