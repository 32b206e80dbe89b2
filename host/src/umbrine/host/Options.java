package umbrine.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. */
public final class Options {
    /** What ./play --help prints; the script reads the same file, as the game may not be built. */
    static String usage() {
        InputStream text = Options.class.getResourceAsStream("usage.txt");
        if (text != null) {
            try (text) {
                return new String(text.readAllBytes(), StandardCharsets.UTF_8);
            } catch (IOException unreadable) {
                // the short form below
            }
        }
        return "usage: play [OPTION...]\n";
    }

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
