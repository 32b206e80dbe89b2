#pragma once

#include <functional>
#include <string>
#include <thread>

namespace umbrine {

/// A web server on a free local port that answers one request at a time, on a thread of its own.
class LoopbackServer {
public:
    /// Gets the whole request and gives the raw reply. An empty reply leaves the client waiting.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& address() const { return address_; }

    /// A well-formed reply.
    static std::string Reply(const std::string& body, int status = 200);

private:
    void Serve(const Handler& handler) const;

    int listener_;
    std::string address_;
    std::thread thread_;
};

}  // namespace umbrine
