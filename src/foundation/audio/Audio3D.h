#pragma once

#include <string>

namespace umbrine {

class Node;
struct Rect;
struct Vec2;

/// The one way the game plays sound. Names come without an extension. Every play operation gives
/// the instance's id, or kNoSound while the player has switched sound off.
class Audio3D {
public:
    static constexpr int kNoSound = -1;

    Audio3D() = delete;

    /// Starts a new instance, however many are playing.
    static int play2d(const std::string& name, bool loop = false, float volume = 1.f);

    // These four start nothing while the name has a live instance, and give that one's id.

    static int PlayAudio(const std::string& name, bool loop = false, float volume = 1.f);
    /// Fades in up to `ceiling`. The steps are volume for each call of Listening.
    static int PlayAudioStepIn(const std::string& name, bool loop, float stepIn, float stepOut,
                               float ceiling);
    /// A loop that grows as the listener nears the anchor, and stops when he leaves the zone.
    static int PlayAudioAnchor(const std::string& name, Node* listener, Vec2 anchor, Rect zone,
                               bool enabled, float maxVolume);
    /// Like an anchored sound, but at full volume within `innerHalfSize` of the centre.
    static int PlayAudioRSource(const std::string& name, Node* listener, Vec2 centre, Rect zone,
                                float innerHalfSize, bool enabled, float maxVolume);

    /// Without `fade`, it stops every live instance of the name, and gives the oldest one's id.
    /// With `fade`, it acts only on a sound that PlayAudioStepIn started.
    static int StopAudio(const std::string& name, bool fade = false);
    static void PauseAudio(const std::string& name);
    static void ResumeAudio(const std::string& name);
    static bool IsAudioPlaying(const std::string& name);
    /// Every live instance of the name; the volume is clamped to 0..1.
    static void SetAudioVolume(const std::string& name, float volume);
    static void EnableACircleSourceAudio(const std::string& name, bool enabled);

    /// Held sounds, such as footsteps, must not go on through a pause or a death.
    static void AddingHSAudio(const std::string& name);
    static void StopHSAudios();

    /// Stops every sound and forgets the fading and positional ones.
    static void ClearAudio();

    /// Advances the fading sounds by one step.
    static void Listening(float dt);
    /// Sets the positional sounds' volumes from where their listeners are.
    static void RoleMoving(float dt);

    static void preload(const std::string& fullName);
    static void uncache(const std::string& name);
    static void uncaching(const std::string& fullName);

    static std::string GetFullAudioName(const std::string& name);
    /// The name's first live instance, or kNoSound.
    static int GetAudioId(const std::string& name);
    static bool IsEnable();

    /// Goes back to the state at process start.
    static void Reset();
};

}  // namespace umbrine
