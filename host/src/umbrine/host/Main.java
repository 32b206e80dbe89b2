package umbrine.host;

/** Starts the game in a window. */
public final class Main {
    private static final int BAD_USAGE = 2;

    private Main() {}

    public static void main(String[] arguments) {
        System.exit(run(arguments));
    }

    private static int run(String[] arguments) {
        Options options;
        try {
            options = Options.parse(arguments);
        } catch (IllegalArgumentException mistake) {
            System.err.println(mistake.getMessage());
            System.err.print(Options.usage());
            return BAD_USAGE;
        }
        if (options.help) {
            System.out.print(Options.usage());
            return 0;
        }
        Host.start(options);
        return Desktop.run(
            options.resourceDir.toString(), options.dataDir.toString(), options.fullscreen);
    }
}
