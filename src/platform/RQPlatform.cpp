#include "platform/RQPlatform.h"

#include "engine/java/Vm.h"
#include "platform/BridgeLog.h"

namespace umbrine {
namespace {

template <class Observer>
bool Register(Observer*& slot, Observer* observer, const char* name) {
    if (!observer) {
        BridgeInfo("{} is NULL", name);
        return false;
    }
    slot = observer;
    return true;
}

}  // namespace

RQPlatform* RQPlatform::GetInstance() {
    static auto* const instance = new RQPlatform;  // Java threads may call in until the very end
    return instance;
}

void RQPlatform::init(JavaVM* vm) {
    vm_ = vm;
    jni::setVm(vm);
    platformClass_.reset(jni::Class("com/harvail/zolk/api/RQPlatform").ref());
    loginRetClass_.reset(jni::Class("com/harvail/zolk/api/LoginRet").ref());
}

void RQPlatform::RQSetObserver(RQPlatformObserver* observer) {
    BridgeLog("RQPlatform::RQSetObserver needDelayWakeupNotify {:d}", pendingWakeup_.has_value());
    BridgeLog("RQPlatform::RQSetObserver needDelayLoginNotify {:d}", pendingLogin_.has_value());
    if (!Register(observer_, observer, "pNotify")) return;

    if (pendingWakeup_) {
        BridgeLog("RQPlatform::RQSetObserver wakeup delay notify openid:{}",
                  pendingWakeup_->open_id);
        observer->OnWakeupNotify(*pendingWakeup_);
        pendingWakeup_.reset();
    } else if (pendingLogin_) {
        for (const TokenRet& token : pendingLogin_->token) {
            BridgeLog("RQPlatform::RQSetObserver login delay notify type:{}", token.type);
        }
        observer->OnLoginNotify(*pendingLogin_);
        pendingLogin_.reset();
    }
}

void RQPlatform::RQSetADObserver(RQADObserver* observer) {
    BridgeLog("RQPlatform::RQSetADObserver");
    Register(adObserver_, observer, "pADNotify");
}

void RQPlatform::RQSetGroupObserver(RQGroupObserver* observer) {
    BridgeLog("RQPlatform::RQSetGroupObserver");
    Register(groupObserver_, observer, "pGroupNotify");
}

void RQPlatform::RQSetRealNameAuthObserver(RQRealNameAuthObserver* observer) {
    BridgeLog("RQPlatform::RQSetRealNameAuthObserver");
    Register(realNameAuthObserver_, observer, "pRealNameAuthObserver");
}

void RQPlatform::RQSetSaveUpdateObserver(RQSaveUpdateObserver* observer) {
    Register(saveUpdateObserver_, observer, "pNotify");
}

void RQPlatform::setLoginRet(const loginRet_& ret) {
    pendingLogin_ = ret;
    BridgeLog("RQPlatform::setLoginRet 1");
}

void RQPlatform::setWakeup(const WakeupRet& ret) {
    pendingWakeup_ = ret;
    BridgeLog("RQPlatform::setWakeup 1");
}

void RQPlatform::ResetObservers() {
    observer_ = nullptr;
    adObserver_ = nullptr;
    groupObserver_ = nullptr;
    realNameAuthObserver_ = nullptr;
    saveUpdateObserver_ = nullptr;
    pendingWakeup_.reset();
    pendingLogin_.reset();
}

}  // namespace umbrine
