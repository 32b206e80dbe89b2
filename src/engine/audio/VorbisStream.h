#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace umbrine {

/// Decodes an Ogg Vorbis file bit by bit, from its bytes in memory.
class VorbisStream {
public:
    /// Null if the bytes are not Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(std::shared_ptr<const std::string> bytes);
    ~VorbisStream();

    int channels() const;
    int sampleRate() const;
    double seconds() const;

    /// Decodes the next interleaved samples and gives their number; 0 at the end.
    size_t read(std::span<int16_t> samples);
    void rewind();

private:
    explicit VorbisStream(std::shared_ptr<const std::string> bytes);

    static size_t readBytes(void* target, size_t size, size_t count, void* self);
    static int seekBytes(void* self, int64_t offset, int whence);
    static long tellBytes(void* self);

    std::shared_ptr<const std::string> bytes_;
    size_t cursor_ = 0;
    std::unique_ptr<OggVorbis_File> decoder_;
};

}  // namespace umbrine
