package umbrine.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.concurrent.ThreadLocalRandom;

/** The name under which a guest's saves are kept. It is made once for each data folder. */
final class GuestId {
    private GuestId() {}

    /** Empty when the id cannot be kept: saves under a forgotten id would be lost. */
    static String loadOrCreate(Path dataDir) {
        Path file = dataDir.resolve("guest-id");
        try {
            String kept = Files.exists(file) ? Files.readString(file).strip() : "";
            return kept.isEmpty() ? create(file) : kept;
        } catch (IOException failure) {
            Log.error("cannot keep the guest id in " + file, failure);
            return "";
        }
    }

    private static String create(Path file) throws IOException {
        String id =
            "guest-" + HexFormat.of().toHexDigits(ThreadLocalRandom.current().nextLong()) + "-";
        WholeFile.write(file, (id + "\n").getBytes(StandardCharsets.UTF_8));
        return id;
    }
}
