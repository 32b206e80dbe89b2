package umbrine.host;

import com.toskel.agency.AgencyActivity;

/**
 * Receives the game's messages. Prompts are shown; all else, advertisements too, is only logged.
 */
final class GameActivity implements AgencyActivity {
    @Override
    public void NativeMessageToJava(String tag, String[] infos) {
        if (tag.equals("NTJPromptMessage")) {
            Prompts.show(infos[0]);
        } else {
            Log.info(tag + " " + String.join(" ", infos));
        }
    }

    @Override
    public void letUserLogin() {
        Log.info("logged in");
    }
}
