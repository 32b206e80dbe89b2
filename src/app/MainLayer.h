#pragma once

#include "app/Controller.h"
#include "engine/scene/Layer.h"

namespace umbrine {

/// The main layer of a scene. It tells the Controller what kind of scene is showing, and the
/// account agency where to put its dialogs. An override calls the base.
class MainLayer : public Layer {
public:
    /// `stateAfter` is the stay state that the layer leaves behind.
    explicit MainLayer(CurrenStayState state, CurrenStayState stateAfter = CurrenStayState::kNone)
        : state_(state), stateAfter_(stateAfter) {}
    ~MainLayer() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    CurrenStayState state_;
    CurrenStayState stateAfter_;
};

}  // namespace umbrine
