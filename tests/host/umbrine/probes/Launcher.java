package umbrine.probes;

import java.util.concurrent.ExecutionException;
import umbrine.host.Host;
import umbrine.host.Options;
import umbrine.host.Worker;

/** Starts the host for a program that steps the game itself. */
final class Launcher {
    /** Gives true, which a native caller sees only if nothing was thrown. */
    static boolean start(String[] arguments) throws InterruptedException, ExecutionException {
        Host.start(Options.parse(arguments));
        Worker.awaitIdle();
        return true;
    }
}
