package umbrine.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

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
        for (int number = 1;; number++) {
            Path file = folder.resolve("umbrine-" + number + ".jpg");
            if (!Files.exists(file)) {
                WholeFile.write(file, picture);
                return file;
            }
        }
    }
}
