/*
 * Starts, fades, places and stops sounds by name on top of AudioEngine. Fading and positional
 * sounds also get a record in one of three sets, found by the bare name, while the engine is given
 * the name with its extension. Starting a fade only sets up a record: Listening has to be called
 * repeatedly to move the fades, and RoleMoving to follow the listeners. The sets and the list of
 * held sounds are shared by the whole process.
 */
#include "foundation/audio/Audio3D.h"

#include <vector>

#include "foundation/Strings.h"
#include "foundation/audio/FadeinoutAudio.h"
#include "foundation/audio/PositionalAudio.h"
#include "ui/settings/SettingLayer.h"

namespace umbrine {
namespace {

// Engine ids go to callers as they are, so a failed lookup reads as kNoSound only while the two
// constants agree.
static_assert(Audio3D::kNoSound == AudioEngine::kInvalidId);

constexpr std::string_view kExtension = ".ogg";

std::vector<std::string> heldSounds;
FadeinoutAudio fadingSounds;
PositionalAudio anchoredSounds("DimensionalAudio");
PositionalAudio radiusSounds("CircleSourceAudio");

bool MayPlay(std::string_view operation) {
    if (Audio3D::IsEnable()) return true;
    log::info("Audio3D::{},music is disable!", operation);
    return false;
}

bool IsLive(int id) { return AudioEngine::state(id) != AudioEngine::State::kError; }

/// play2d starts a new instance at every call, so a stop or a volume by name must reach them all:
/// a sound started twice would otherwise play on after it was stopped.
std::vector<int> InstancesOf(const std::string& name) {
    return AudioEngine::instancesOf(Audio3D::GetFullAudioName(name));
}

int PlayPositional(PositionalAudio& set, PositionalSound sound) {
    // A live instance wins however it was started: the new centre, zone and volume are dropped,
    // and no record is made.
    if (const int live = Audio3D::GetAudioId(sound.name); IsLive(live)) return live;
    // Starts silent, because the volume for the listener's place is first worked out by the next
    // RoleMoving. The record must hold the id before it is added, since the set ties its removal
    // to that id.
    const int id = sound.id = Audio3D::play2d(sound.name, true, 0.f);
    if (IsLive(id)) set.Adding(std::move(sound));
    return id;
}

}  // namespace

int Audio3D::play2d(const std::string& name, bool loop, float volume) {
    if (!MayPlay("play2d")) return kNoSound;
    log::info("Audio3D::play2d,playing: {}", name);
    return AudioEngine::play(GetFullAudioName(name), loop, volume);
}

int Audio3D::PlayAudio(const std::string& name, bool loop, float volume) {
    // Tested before the lookup, so that with sound off even a name that is still playing gives
    // kNoSound.
    if (!MayPlay("PlayAudio")) return kNoSound;
    const int live = GetAudioId(name);
    return IsLive(live) ? live : play2d(name, loop, volume);
}

int Audio3D::PlayAudioStepIn(const std::string& name, bool loop, float stepIn, float stepOut,
                             float ceiling) {
    if (!MayPlay("PlayAudioStepIn")) return kNoSound;
    if (const int live = GetAudioId(name); IsLive(live)) {
        // A fade-out under way turns round here and climbs again from its current volume, and a
        // sound already at its ceiling stays there. A live sound without a fading record is left
        // as it is.
        FadingSound* sound = fadingSounds.GetInfo(name);
        if (sound) sound->state = FadingSound::State::kFadingIn;
        return live;
    }
    const int id = play2d(name, loop, 0.f);
    if (IsLive(id)) fadingSounds.Adding({id, name, stepIn, stepOut, ceiling});
    return id;
}

int Audio3D::PlayAudioAnchor(const std::string& name, Node* listener, Vec2 anchor, Rect zone,
                             bool enabled, float maxVolume) {
    if (!MayPlay("PlayAudioAnchor")) return kNoSound;
    return PlayPositional(anchoredSounds,
                          {kNoSound, name, listener, anchor, zone, 0.f, enabled, maxVolume});
}

int Audio3D::PlayAudioRSource(const std::string& name, Node* listener, Vec2 centre, Rect zone,
                              float innerHalfSize, bool enabled, float maxVolume) {
    if (!MayPlay("PlayAudioRSource")) return kNoSound;
    return PlayPositional(
        radiusSounds, {kNoSound, name, listener, centre, zone, innerHalfSize, enabled, maxVolume});
}

int Audio3D::StopAudio(const std::string& name, bool fade) {
    // Read before the stop, because a stopped instance can no longer be found by its name.
    const int id = GetAudioId(name);
    if (!fade) {
        for (const int each : InstancesOf(name)) AudioEngine::stop(each);
        return id;
    }
    FadingSound* sound = fadingSounds.GetInfo(name);
    if (!sound) return kNoSound;
    sound->state = FadingSound::State::kFadingOut;
    // SetAudioVolume writes to the engine and not to the record, so the fade takes its starting
    // point from the engine.
    sound->volume = AudioEngine::volume(id);
    return sound->id;
}

void Audio3D::PauseAudio(const std::string& name) { AudioEngine::pause(GetAudioId(name)); }

void Audio3D::ResumeAudio(const std::string& name) { AudioEngine::resume(GetAudioId(name)); }

bool Audio3D::IsAudioPlaying(const std::string& name) {
    return AudioEngine::state(GetAudioId(name)) == AudioEngine::State::kPlaying;
}

void Audio3D::SetAudioVolume(const std::string& name, float volume) {
    for (const int each : InstancesOf(name)) AudioEngine::setVolume(each, volume);
}

void Audio3D::EnableACircleSourceAudio(const std::string& name, bool enabled) {
    PositionalSound* sound = radiusSounds.GetInfo(name);
    if (!sound) return;
    sound->enabled = enabled;
    if (!enabled) {
        // The record goes to 0 along with the engine. If it kept the old volume, enabling the
        // sound again before the next RoleMoving, with the listener in the same place, would look
        // like no change and leave it silent.
        sound->volume = 0.f;
        SetAudioVolume(name, 0.f);
    }
}

void Audio3D::AddingHSAudio(const std::string& name) { heldSounds.push_back(name); }

void Audio3D::StopHSAudios() {
    // The names stay on the list, so a later call stops them again. A sound with a live fading
    // record fades out, and the others stop at once.
    for (const std::string& name : heldSounds) {
        const FadingSound* sound = fadingSounds.GetInfo(name);
        StopAudio(name, sound && IsLive(sound->id));
    }
}

void Audio3D::ClearAudio() {
    AudioEngine::stopAll();
    // Emptying the sets as well keeps the next step from driving the ids of stopped sounds.
    fadingSounds.Clear();
    anchoredSounds.Clear();
    radiusSounds.Clear();
}

void Audio3D::Listening(float) { fadingSounds.Listening(); }

void Audio3D::RoleMoving(float) {
    anchoredSounds.Listening();
    radiusSounds.Listening();
}

void Audio3D::preload(const std::string& fullName) {
    log::info("Audio3D::preload, preload: {}", fullName);
    AudioEngine::preload(fullName);
}

void Audio3D::uncache(const std::string& name) {
    std::string rest = name;
    // GetSubString also shortens the copy, so "step.ogg" logs "step" here and "ogg" on the next
    // line.
    log::info("Audio3D::uncache, audio name: {}", GetSubString(rest, '.', true));
    log::info("Audio3D::uncache, audio last fix name: {}", rest);
    uncaching(GetFullAudioName(name));
}

void Audio3D::uncaching(const std::string& fullName) {
    log::info("Audio3D::uncaching, full file name: {}", fullName);
    std::string name = fullName;
    // Records are kept under bare names, so "step.ogg" has to become "step" to be found in the
    // sets.
    if (name.ends_with(kExtension)) name.resize(name.size() - kExtension.size());
    fadingSounds.Clear(name);
    anchoredSounds.Clear(name);
    radiusSounds.Clear(name);
    AudioEngine::uncache(fullName);
}

std::string Audio3D::GetFullAudioName(const std::string& name) {
    return name + std::string(kExtension);
}

int Audio3D::GetAudioId(const std::string& name) {
    return AudioEngine::firstInstanceOf(GetFullAudioName(name));
}

bool Audio3D::IsEnable() {
    log::debug("Audio3D::IsEnable, get enable");
    return SettingLayer::GetSoundToggle();
}

void Audio3D::Reset() {
    ClearAudio();
    heldSounds.clear();
}

}  // namespace umbrine
