#include "foundation/MessageDispatchManager.h"

namespace umbrine {

MessageDispatchManager* MessageDispatchManager::getInstance() {
    // Never destroyed: nodes remove their listeners as late as the end of the process.
    static auto* const hub = new MessageDispatchManager;
    return hub;
}

bool MessageDispatchManager::registEventDispatch(const std::string& name, Listener listener) {
    listeners_[name] = std::make_shared<Listener>(std::move(listener));
    return true;
}

bool MessageDispatchManager::removeEventDispatch(const std::string& name) {
    return listeners_.erase(name) > 0;
}

void MessageDispatchManager::sendMessageByCustom(const std::string& name, Message payload) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    const std::shared_ptr<Listener> listener = found->second;
    (*listener)(payload);
}

}  // namespace umbrine
