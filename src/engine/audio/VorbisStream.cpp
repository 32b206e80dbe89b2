/*
 * Decodes Ogg Vorbis from a shared in-memory string into 16-bit samples through libvorbisfile. The
 * library pulls its bytes through three static callbacks, which receive the stream itself as their
 * data and share one cursor into the string. Reading, rewinding and the queries work on the same
 * decoder state, which `open` sets up first.
 */
#include "engine/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace umbrine {
namespace {

constexpr int kWholeFile = -1;

}  // namespace

VorbisStream::VorbisStream(std::shared_ptr<const std::string> bytes)
    : bytes_(std::move(bytes)), decoder_(std::make_unique<OggVorbis_File>()) {}

VorbisStream::~VorbisStream() { ov_clear(decoder_.get()); }

std::unique_ptr<VorbisStream> VorbisStream::open(std::shared_ptr<const std::string> bytes) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(bytes)));
    // The close callback is null because `bytes_` holds a share of the data and lets go of it by
    // itself.
    const ov_callbacks source = {readBytes, seekBytes, nullptr, tellBytes};
    // The library keeps this raw pointer for later callbacks, so the stream must stay at one
    // address; moving the unique_ptr does not change it.
    if (ov_open_callbacks(stream.get(), stream->decoder_.get(), nullptr, 0, source) != 0) return {};
    return stream;
}

int VorbisStream::channels() const { return ov_info(decoder_.get(), kWholeFile)->channels; }

int VorbisStream::sampleRate() const {
    return static_cast<int>(ov_info(decoder_.get(), kWholeFile)->rate);
}

double VorbisStream::seconds() const { return ov_time_total(decoder_.get(), kWholeFile); }

size_t VorbisStream::read(std::span<int16_t> samples) {
    constexpr bool kSigned = true;
    const long bytes =
        ov_read(decoder_.get(), reinterpret_cast<char*>(samples.data()),
                static_cast<int>(samples.size_bytes()), std::endian::native == std::endian::big,
                sizeof(int16_t), kSigned, nullptr);
    // ov_read counts bytes, so 4096 become 2048 samples. Its negative error codes become 0, which
    // a caller sees as the end.
    return std::max(bytes, 0L) / sizeof(int16_t);
}

void VorbisStream::rewind() { ov_pcm_seek(decoder_.get(), 0); }

size_t VorbisStream::readBytes(void* target, size_t size, size_t count, void* self) {
    auto& stream = *static_cast<VorbisStream*>(self);
    // The copy stops at the end of the string, but throws if the cursor lies beyond it; the range
    // check in `seekBytes` prevents that.
    const size_t copied =
        stream.bytes_->copy(static_cast<char*>(target), size * count, stream.cursor_);
    stream.cursor_ += copied;
    return copied / size;
}

int VorbisStream::seekBytes(void* self, int64_t offset, int whence) {
    auto& stream = *static_cast<VorbisStream*>(self);
    const int64_t end = std::ssize(*stream.bytes_);
    if (whence == SEEK_CUR) offset += static_cast<int64_t>(stream.cursor_);
    if (whence == SEEK_END) offset += end;
    if (offset < 0 || offset > end) return -1;
    stream.cursor_ = offset;
    return 0;
}

long VorbisStream::tellBytes(void* self) {
    return static_cast<long>(static_cast<VorbisStream*>(self)->cursor_);
}

}  // namespace umbrine
