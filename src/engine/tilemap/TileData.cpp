/*
 * Turns the text of a layer into tiles, either from decimal numbers or from base64 that may be
 * compressed. The binary forms run through one chain: letters to bytes, an optional inflate, then
 * four bytes to a tile. The helpers do not check how many tiles they made; decodeTiles compares
 * the count at the end for all forms.
 */
#include "engine/tilemap/TileData.h"

#include <fmt/format.h>
#include <zlib.h>

#include <charconv>

#include "engine/files/FormatError.h"

namespace umbrine {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kBytesPerTile = 4;

std::vector<Tile> parseCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<Tile> tiles;
    for (size_t at = text.find_first_not_of(kSeparators); at != text.npos;) {
        // Parses straight into the new tile's bits. A number too large for 32 bits fails here like
        // a letter does; in "12x" the 12 is taken and the next pass throws at the x.
        const auto [end, error] =
            std::from_chars(&text[at], text.data() + text.size(), tiles.emplace_back().bits);
        if (error != std::errc()) throw FormatError("a layer's data holds no number");
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return tiles;
}

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        const size_t digit = kDigits.find(letter);
        if (digit == kDigits.npos) continue;  // white space and padding
        // Each letter adds six bits at the low end, and a byte is taken off once eight are
        // waiting. "AQ" is 0 and 16: twelve bits, of which the upper eight make the byte 1 and
        // four wait. The cast drops bits already used, and fewer than eight left at the end are
        // discarded.
        pending = pending << 6 | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

Bytes decompress(Bytes packed, size_t size) {
    // Adding 32 makes zlib detect either header by itself, so both compressions share this path.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream = {.next_in = packed.data(),
                       .avail_in = static_cast<uInt>(packed.size()),
                       .next_out = bytes.data(),
                       .avail_out = static_cast<uInt>(bytes.size())};
    // The buffer holds just the expected size, so data that unpacks to more never reaches the end
    // of the stream and is refused. Data that unpacks to less is cut to its true length below and
    // fails the count check.
    const bool whole =
        inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole) throw FormatError("a layer's compressed data is damaged");
    bytes.resize(stream.total_out);
    return bytes;
}

std::vector<Tile> fromLittleEndian(const Bytes& bytes) {
    std::vector<Tile> tiles(bytes.size() / kBytesPerTile);
    for (size_t i = 0; i < tiles.size() * kBytesPerTile; ++i) {
        // Shifting gives the same result on any byte order: bytes 5, 1, 0, 0 make 5 + 256 = 261.
        // The byte is widened first so that a shift by 24 stays unsigned.
        tiles[i / kBytesPerTile].bits |= uint32_t{bytes[i]} << (8 * (i % kBytesPerTile));
    }
    return tiles;
}

}  // namespace

std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding,
                              std::string_view compression, size_t count) {
    std::vector<Tile> tiles;
    if (encoding == "csv") {
        tiles = parseCsv(text);
    } else if (encoding == "base64" && compression.empty()) {
        tiles = fromLittleEndian(decodeBase64(text));
    } else if (encoding == "base64" && (compression == "zlib" || compression == "gzip")) {
        tiles = fromLittleEndian(decompress(decodeBase64(text), count * kBytesPerTile));
    } else {
        throw FormatError(fmt::format("unknown layer encoding \"{} {}\"", encoding, compression));
    }
    if (tiles.size() != count) {
        throw FormatError(fmt::format("a layer has {} cells, not {}", tiles.size(), count));
    }
    return tiles;
}

}  // namespace umbrine
