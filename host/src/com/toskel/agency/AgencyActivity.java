package com.toskel.agency;

/** What the game library calls on the activity it was given. Calls come from any thread. */
public interface AgencyActivity {
    /** A message from the game: a prompt, news of the guest or an advertisement request. */
    void NativeMessageToJava(String tag, String[] infos);

    /** The player has logged in with a messaging service. */
    void letUserLogin();
}
