package umbrine.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.FileTime;
import java.util.Collections;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.Map;
import java.util.concurrent.ThreadLocalRandom;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** The name under which a guest's saves are kept. It is made once for each data folder. */
final class GuestId {
    /** The name of a save under an id as `create` makes it, which the name begins with. */
    private static final Pattern SAVE = Pattern.compile("(guest-[0-9a-f]{16}-).+");

    /** An id and its line's end, with room to spare: a longer file is damaged, and is not read. */
    private static final int MOST_BYTES = 256;

    private GuestId() {}

    /** Empty when the id cannot be kept: saves under a forgotten id would be lost. */
    static String loadOrCreate(Path dataDir) {
        Path file = dataDir.resolve("guest-id");
        try {
            String kept = read(file);
            Map<String, FileTime> saved = savedIds(dataDir);
            if (isUsable(kept) && (saved.isEmpty() || hasSaves(dataDir, kept))) {
                return kept;
            }
            if (saved.isEmpty()) {
                return create(file);
            }
            // A damaged or lost id is found again in the names of the newest saves.
            String found = Collections.max(saved.entrySet(), Map.Entry.comparingByValue()).getKey();
            WholeFile.write(file, (found + "\n").getBytes(StandardCharsets.UTF_8));
            return found;
        } catch (IOException failure) {
            Log.error("cannot keep the guest id in " + file, failure);
            return "";
        }
    }

    /** Whether the game can name files after the id, as it checks again itself. */
    private static boolean isUsable(String id) {
        return !id.isEmpty() && id.chars().noneMatch(letter -> "/\\\0".indexOf(letter) >= 0);
    }

    /** The file's id, or nothing if there is none or it is far too long to be one. */
    private static String read(Path file) throws IOException {
        if (!Files.exists(file)) {
            return "";
        }
        try (InputStream in = Files.newInputStream(file)) {
            byte[] start = in.readNBytes(MOST_BYTES + 1);
            return start.length > MOST_BYTES ? ""
                                             : new String(start, StandardCharsets.UTF_8).strip();
        }
    }

    private static boolean hasSaves(Path dataDir, String id) throws IOException {
        try (Stream<Path> files = Files.list(dataDir)) {
            return files.map(save -> save.getFileName().toString())
                .anyMatch(name -> name.startsWith(id) && !name.startsWith("guest-id"));
        }
    }

    /** The ids made here that name saves in the folder, each with the time of its newest. */
    private static Map<String, FileTime> savedIds(Path dataDir) throws IOException {
        Map<String, FileTime> ids = new HashMap<>();
        if (!Files.isDirectory(dataDir)) {
            return ids;
        }
        try (Stream<Path> files = Files.list(dataDir)) {
            for (Path save : (Iterable<Path>) files::iterator) {
                Matcher name = SAVE.matcher(save.getFileName().toString());
                if (name.matches() && Files.isRegularFile(save)) {
                    ids.merge(name.group(1), Files.getLastModifiedTime(save),
                        (one, other) -> one.compareTo(other) > 0 ? one : other);
                }
            }
        }
        return ids;
    }

    private static String create(Path file) throws IOException {
        String id =
            "guest-" + HexFormat.of().toHexDigits(ThreadLocalRandom.current().nextLong()) + "-";
        WholeFile.write(file, (id + "\n").getBytes(StandardCharsets.UTF_8));
        return id;
    }
}
