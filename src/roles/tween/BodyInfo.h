#pragma once

#include <box2d/b2_body.h>

namespace umbrine {

/// A body's velocities at one moment, to be given back to it later.
class BodyInfo {
public:
    void RecordInfo(b2Body* body) {
        body_ = body;
        linearVelocity_ = body->GetLinearVelocity();
        angularVelocity_ = body->GetAngularVelocity();
    }

    /// Wakes the body, gives it the recorded velocities and forgets it.
    void ApplyInfo() {
        if (!body_) return;
        body_->SetAwake(true);
        body_->SetLinearVelocity(linearVelocity_);
        body_->SetAngularVelocity(angularVelocity_);
        body_ = nullptr;
    }

    b2Body* GetBody() const { return body_; }

private:
    b2Body* body_ = nullptr;
    b2Vec2 linearVelocity_{0.f, 0.f};
    float angularVelocity_ = 0.f;
};

}  // namespace umbrine
