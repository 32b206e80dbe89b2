#include "app/MainLayer.h"

#include "account/SdkAgency.h"

namespace umbrine {

// The agency only watches its root layer: it forgets this one by itself, and keeps a newer one.
MainLayer::~MainLayer() { Controller::SetCurrenStayState(stateAfter_); }

bool MainLayer::init() {
    SdkAgency::GetInstance()->SetAsycRootLayer(this);
    Controller::SetCurrenStayState(state_);
    return true;
}

void MainLayer::onEnter() { SdkAgency::GetInstance()->SetAsycRootLayer(this); }

void MainLayer::onEnterTransitionDidFinish() { Controller::SetCurrenStayState(state_); }

}  // namespace umbrine
