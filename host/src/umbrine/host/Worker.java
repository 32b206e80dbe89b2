package umbrine.host;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The host's one thread, on which slow work is done and results go back to the game in order. */
public final class Worker {
    private static final ExecutorService THREAD = Executors.newSingleThreadExecutor(Worker::daemon);

    private Worker() {}

    public static void post(Runnable work) {
        THREAD.execute(work);
    }

    /** Returns once everything posted so far has run. */
    public static void awaitIdle() throws InterruptedException, ExecutionException {
        THREAD.submit(() -> {}).get();
    }

    private static Thread daemon(Runnable work) {
        Thread thread = new Thread(work, "host");
        thread.setDaemon(true);
        return thread;
    }
}
