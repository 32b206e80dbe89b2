package umbrine.host;

/** The host's log. Like the library's, it keeps to errors unless UMBRINE_LOG asks for more. */
final class Log {
    private static final String LEVEL = System.getenv("UMBRINE_LOG");

    private Log() {}

    static void info(String text) {
        if ("info".equals(LEVEL) || "debug".equals(LEVEL)) {
            System.err.println("host: " + text);
        }
    }

    static void error(String text, Exception cause) {
        System.err.println("host: " + text + ": " + cause);
    }
}
