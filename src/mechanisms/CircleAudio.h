#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/audio/Audio3D.h"

namespace umbrine {

class MapObject;

/// The looping sounds that belong to places in the stage. Each fades from its centre to silence at
/// its radius, by where its listener is. The stage scene steps and clears them.
class CircleAudio {
public:
    static CircleAudio* GetInstance();

    /// Adds a loop, not yet started. Several may have the same sound.
    void Configure(const MapObject& object, Node* listener);

    /// Starts the first silent loop of that sound. Gives its id, or `Audio3D::kNoSound`.
    int Openning(const std::string& name);
    /// Stops the first playing loop of that sound. Gives its id, or `Audio3D::kNoSound`.
    int Stopping(const std::string& name);

    void Listening(float dt);
    /// Stops and forgets every loop.
    void Clearing();

private:
    struct Loop {
        std::string name;
        Weak<Node> listener;
        Vec2 centre;
        float radius = 0.f;
        float maxVolume = 1.f;
        int id = Audio3D::kNoSound;
        bool playing = false;

        float Volume() const;
    };

    Loop* Find(const std::string& name, bool playing);

    std::vector<Loop> loops_;
};

}  // namespace umbrine
