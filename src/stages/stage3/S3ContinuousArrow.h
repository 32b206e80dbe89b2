#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class S3Arrow;

/// An arrow that, once the egg-ball riddle has switched it on, flies again and again.
class S3ContinuousArrow : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"arrow"};

    static S3ContinuousArrow* create() { return make<S3ContinuousArrow>(); }
    void Configure(const ObjectGroup& group);

    /// The first shot is silent.
    void EnableArrow();

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// A shot that is already due still flies, but harmlessly and only once.
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateArrow(const MapObject& object);
    void DelayToShooting();
    void PlayMusic() const;

    S3Arrow* arrow_ = nullptr;
    bool shooting_ = false;
    float delaySeconds_ = 3.f;
};

}  // namespace umbrine
