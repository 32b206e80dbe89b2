package umbrine.host;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. */
public final class Options {
    static final String USAGE = "usage: play [OPTION...]\n"
        + "  --data-dir DIR      where saves go (default: $XDG_DATA_HOME/umbrine)\n"
        + "  --fullscreen        fill the screen\n"
        + "  --server URL        the game server that is asked for notices (default: none)\n"
        + "  --share-title TEXT  the title of the card shared through Tulo\n"
        + "  --share-link URL    where that card leads\n"
        + "  --share-image URL   the picture on that card\n"
        + "  --resources DIR     the baked resources (default: those just built)\n";

    Path dataDir = defaultDataDir();
    Path resourceDir = Path.of("build", "resources");
    boolean fullscreen;
    boolean help;
    String server = "";
    String shareTitle = "Umbrine";
    String shareLink = "";
    String shareImageLink = "";

    private Options() {}

    /** @throws IllegalArgumentException with a message for the player */
    public static Options parse(String... arguments) {
        Options options = new Options();
        Iterator<String> rest = List.of(arguments).iterator();
        while (rest.hasNext()) {
            options.take(rest.next(), rest);
        }
        return options;
    }

    private void take(String option, Iterator<String> rest) {
        // clang-format off
        switch (option) {
            case "--data-dir" -> dataDir = Path.of(value(option, rest)).toAbsolutePath();
            case "--resources" -> resourceDir = Path.of(value(option, rest));
            case "--fullscreen" -> fullscreen = true;
            case "--server" -> server = value(option, rest).replaceAll("/+$", "");
            case "--share-title" -> shareTitle = value(option, rest);
            case "--share-link" -> shareLink = value(option, rest);
            case "--share-image" -> shareImageLink = value(option, rest);
            case "--help", "-h" -> help = true;
            default -> throw new IllegalArgumentException("unknown option: " + option);
        }
        // clang-format on
    }

    private static String value(String option, Iterator<String> rest) {
        if (!rest.hasNext()) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return rest.next();
    }

    private static Path defaultDataDir() {
        String dataHome = System.getenv("XDG_DATA_HOME");
        if (dataHome != null && dataHome.startsWith("/")) {
            return Path.of(dataHome, "umbrine");
        }
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return Path.of(home, ".local", "share", "umbrine");
    }
}
