package umbrine.host;

import com.harvail.zolk.api.RQPlatform;
import com.toskel.agency.ZolkAgency;
import java.nio.file.Path;

/** Everything that happens before the game's loop is entered. */
public final class Host {
    private static final String ONLINE = "1";

    private Host() {}

    public static void start(Options options) {
        RQPlatform.setBackend(new DesktopSdk(new Album(options.dataDir.resolve("pictures"))));
        System.loadLibrary("umbrine");
        Desktop.configure(
            options.server, options.shareTitle, options.shareLink, options.shareImageLink);

        GameActivity activity = new GameActivity();
        ZolkAgency.SetSdkAgencyActivity(activity);
        ZolkAgency.SetActivity(activity);
        Worker.post(() -> reportGuest(options.dataDir));
    }

    private static void reportGuest(Path dataDir) {
        // The guest service is this process, so as far as a guest cares the network is always up.
        ZolkAgency.JavaMessageToNative("JTNNetworkStateCallback", new String[] {ONLINE});
        // The game reads only the third of the guest's strings.
        String[] guest = {"", "", GuestId.loadOrCreate(dataDir)};
        ZolkAgency.JavaMessageToNative("JTNTouristInfoCallback", guest);
    }
}
