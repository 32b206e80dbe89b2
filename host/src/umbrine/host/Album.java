package umbrine.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/** The folder that receives the pictures which the player shares. */
final class Album {
    private final Path folder;

    Album(Path folder) {
        this.folder = folder;
    }

    /** Saves a JPEG under the first free number. */
    Path add(byte[] picture) throws IOException {
        if (picture.length == 0) {
            throw new IOException("the picture is empty");
        }
        Files.createDirectories(folder);
        for (int number = 1;; number++) {
            Path file = folder.resolve("umbrine-" + number + ".jpg");
            if (!Files.exists(file)) {
                return Files.write(file, picture, StandardOpenOption.CREATE_NEW);
            }
        }
    }
}
