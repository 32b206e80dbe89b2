#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"

namespace umbrine {

/// The records of the sounds whose volume one rule drives. An `Info` has an `id` and a `name`.
template <class Info>
class SoundSet {
public:
    /// The set's name is for the log.
    explicit SoundSet(std::string_view setName) : setName_(setName) {}

    /// Keeps the record until its sound finishes. It replaces the record of an earlier instance
    /// that was stopped, which would otherwise be found first.
    void Adding(Info info) {
        std::erase_if(infos_, [&](const Info& old) { return old.name == info.name; });
        AudioEngine::setFinishCallback(info.id, [this](int id, const std::string&) { Remove(id); });
        infos_.push_back(std::move(info));
    }

    void Remove(int id) {
        std::erase_if(infos_, [&](const Info& info) { return info.id == id; });
    }

    void Clear() { infos_.clear(); }

    void Clear(const std::string& name) {
        log::info("{}::Clear,clear file begin", setName_);
        if (const Info* info = GetInfo(name)) {
            Remove(info->id);
            log::info("{}::Clear,clear file name: {}", setName_, name);
        }
        log::info("{}::Clear,clear file end,file name: {}", setName_, name);
    }

    /// Null when the set has no sound of that name.
    Info* GetInfo(const std::string& name) {
        const auto found = std::ranges::find(infos_, name, &Info::name);
        return found == infos_.end() ? nullptr : &*found;
    }

protected:
    /// Calls `step` on each record in order, and drops those for which it gives false.
    void StepEach(auto step) {
        for (auto info = infos_.begin(); info != infos_.end();) {
            info = step(*info) ? info + 1 : infos_.erase(info);
        }
    }

private:
    std::string_view setName_;
    std::vector<Info> infos_;
};

}  // namespace umbrine
