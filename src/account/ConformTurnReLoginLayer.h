#pragma once

#include "engine/scene/Layer.h"

namespace umbrine {

class Loginlayer;

/// Says that the login has expired. Its button leads to the title, which logs in again.
class ConformTurnReLoginLayer : public ColorLayer {
public:
    /// How the title and the stage scene add it.
    static constexpr int kZOrder = 10202;
    static constexpr const char* kName = "ConformTurnReLoginLayer_TopChild";

    static ConformTurnReLoginLayer* create() { return make<ConformTurnReLoginLayer>(); }

    ConformTurnReLoginLayer();
    bool init() override;

    /// The title that opened the dialog. A stage sets none, and logs out itself.
    void SetOwner(Loginlayer* title);

private:
    void onConfomTurningCallback();

    Weak<Loginlayer> ownerLoginlayer_;
};

}  // namespace umbrine
