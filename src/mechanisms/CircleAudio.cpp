/*
 * Keeps a list of looping sounds tied to points on the map and sets their volume by the distance
 * to a listener. Configure adds a silent entry, Openning and Stopping switch one entry of the
 * given name, and Listening refreshes the volume of those that play, until Clearing empties the
 * list.
 */
#include "mechanisms/CircleAudio.h"

#include "engine/audio/AudioEngine.h"
#include "scene/MapObject.h"

namespace umbrine {

CircleAudio* CircleAudio::GetInstance() {
    static CircleAudio instance;
    return &instance;
}

float CircleAudio::Loop::Volume() const {
    if (!listener) return 0.f;
    const float distance = listener->getPosition().distance(centre);
    // The fade is linear: radius 200, maxVolume 0.8 and distance 50 give 150 / 200 * 0.8 = 0.6. A
    // radius of 0 takes the other branch, so there is no division by 0.
    return distance < radius ? (radius - distance) / radius * maxVolume : 0.f;
}

void CircleAudio::Configure(const MapObject& object, Node* listener) {
    loops_.push_back({.name = object.GetString("type"),
                      .listener = listener,
                      .centre = object.center(),
                      .radius = object.GetFloat("sp"),
                      .maxVolume = object.GetFloat("mv", 1.f)});
}

// Matching on the playing state too lets loops of one name start in turn: a second Openning passes
// over the one already on. The pointer holds only until loops_ next grows or is cleared.
CircleAudio::Loop* CircleAudio::Find(const std::string& name, bool playing) {
    for (Loop& loop : loops_) {
        if (loop.name == name && loop.playing == playing) return &loop;
    }
    return nullptr;
}

int CircleAudio::Openning(const std::string& name) {
    Loop* loop = Find(name, false);
    if (!loop) return Audio3D::kNoSound;
    loop->playing = true;
    loop->id = Audio3D::play2d(name, true, loop->Volume());
    return loop->id;
}

int CircleAudio::Stopping(const std::string& name) {
    Loop* loop = Find(name, true);
    if (!loop) return Audio3D::kNoSound;
    loop->playing = false;
    AudioEngine::stop(loop->id);
    return loop->id;
}

void CircleAudio::Listening(float) {
    for (const Loop& loop : loops_) {
        if (!loop.playing) continue;
        const float volume = loop.Volume();
        if (volume != AudioEngine::volume(loop.id)) AudioEngine::setVolume(loop.id, volume);
    }
}

void CircleAudio::Clearing() {
    for (const Loop& loop : loops_) AudioEngine::stop(loop.id);
    loops_.clear();
}

}  // namespace umbrine
