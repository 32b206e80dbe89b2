#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace umbrine {

class Voice;

/// The machine's sound output. It keeps each voice until that has ended or was stopped.
class AudioDevice {
public:
    /// Null, with a log line, if there is no device.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();

    void add(std::shared_ptr<Voice> voice);

private:
    AudioDevice() = default;

    static void fill(void* self, uint8_t* buffer, int bytes);

    uint32_t id_ = 0;
    std::vector<std::shared_ptr<Voice>> voices_;  // guarded by the device's lock
};

}  // namespace umbrine
