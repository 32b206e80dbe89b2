#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Events.h"
#include "foundation/Messages.h"

namespace umbrine {

/// The untyped payload of a message: nothing, a small number or a pointer.
class Message {
public:
    Message() = default;
    Message(int number) : bits_(number) {}
    Message(const void* pointer) : bits_(reinterpret_cast<std::intptr_t>(pointer)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Message(Enum value) : Message(static_cast<int>(value)) {}

    /// True for no payload, for 0 and for a null pointer.
    bool empty() const { return bits_ == 0; }
    int number() const { return static_cast<int>(bits_); }
    /// May really be a number: compare it with known objects before following it.
    void* pointer() const { return reinterpret_cast<void*>(bits_); }

private:
    std::intptr_t bits_ = 0;
};

/// Lets parts of the game signal each other by name. A name has one listener at a time, which
/// runs before the send returns.
class MessageDispatchManager {
public:
    using Listener = std::function<void(Message)>;

    static MessageDispatchManager* getInstance();

    /// Replaces any earlier listener of the name.
    bool registEventDispatch(const std::string& name, Listener listener);
    /// Removes the name's listener, whoever registered it. False when there was none.
    bool removeEventDispatch(const std::string& name);
    /// A name without a listener is dropped.
    void sendMessageByCustom(const std::string& name, Message payload = {});

private:
    std::map<std::string, Subscription> listeners_;
    int nextPriority_ = 1;
};

/// Listens to names for its owner, and removes their listeners as it goes.
class MessageListeners {
public:
    MessageListeners() = default;
    MessageListeners(const MessageListeners&) = delete;
    MessageListeners& operator=(const MessageListeners&) = delete;
    ~MessageListeners();

    void Listen(const std::string& name, MessageDispatchManager::Listener listener);

private:
    std::vector<std::string> names_;
};

/// Short for sending through the one hub.
inline void SendMessage(const std::string& name, Message payload = {}) {
    MessageDispatchManager::getInstance()->sendMessageByCustom(name, payload);
}

}  // namespace umbrine
