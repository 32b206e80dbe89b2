/*
 * Routes named messages through the Director's events, holding one subscription for each name in a
 * map, so that replacing or erasing the map entry is what ends a listener.
 */
#include "foundation/MessageDispatchManager.h"

#include "engine/scene/Director.h"

namespace umbrine {

MessageDispatchManager* MessageDispatchManager::getInstance() {
    // Never destroyed: nodes remove their listeners as late as the end of the process.
    static auto* const hub = new MessageDispatchManager;
    return hub;
}

bool MessageDispatchManager::registEventDispatch(const std::string& name, Listener listener) {
    // The payload travels as a pointer and is wrapped in a Message again on arrival, so a number
    // such as 76 comes back unchanged from number().
    listeners_[name] = Director::getInstance()->events().listen(
        name, [listener = std::move(listener)](void* payload) { listener(payload); },
        nextPriority_++);
    return true;
}

bool MessageDispatchManager::removeEventDispatch(const std::string& name) {
    return listeners_.erase(name) > 0;
}

void MessageDispatchManager::sendMessageByCustom(const std::string& name, Message payload) {
    Director::getInstance()->events().dispatch(name, payload.pointer());
}

MessageListeners::~MessageListeners() {
    // Removal goes by name alone, so a name should belong to one living owner at a time. A name
    // listed twice does no harm: the second removal finds nothing.
    for (const std::string& name : names_) {
        MessageDispatchManager::getInstance()->removeEventDispatch(name);
    }
}

void MessageListeners::Listen(const std::string& name, MessageDispatchManager::Listener listener) {
    MessageDispatchManager::getInstance()->registEventDispatch(name, std::move(listener));
    names_.push_back(name);
}

}  // namespace umbrine
