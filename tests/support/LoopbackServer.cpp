/*
 * Accepts loopback connections on one background thread, reads a request from each, and sends back
 * what the handler makes of it. The constructor binds the socket, learns its port and only then
 * starts the thread. The destructor shuts the socket down to end the accept loop, waits for the
 * thread, and closes the socket last.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace umbrine {
namespace {

// With the blank line found at byte 40 and a Content-Length of 5, the request is complete at 40 +
// 4 + 5 = 49 bytes. A missing field gives npos, which is not below `end`, so the body counts as
// empty.
bool IsComplete(const std::string& request) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length:";
    const size_t end = request.find(kEndOfHead);
    if (end == request.npos) return false;
    const size_t field = request.find(kLength);
    const size_t bodySize = field < end ? std::stoul(request.substr(field + kLength.size())) : 0;
    return request.size() >= end + kEndOfHead.size() + bodySize;
}

std::string ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    while (!IsComplete(request)) {
        const ssize_t count = read(client, buffer, sizeof buffer);
        // On end of stream or a read error the handler gets what has arrived so far.
        if (count <= 0) break;
        request.append(buffer, count);
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into `local`.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(listener_, name, size) || listen(listener_, SOMAXCONN) ||
        getsockname(listener_, name, &size)) {
        throw std::runtime_error(std::strerror(errno));
    }
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy could not reach this server
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    thread_ = std::thread([this, handler = std::move(handler)] { Serve(handler); });
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener_, SHUT_RDWR);  // ends the thread's wait for a client
    // Joining comes before closing, so the thread cannot use a descriptor number that has been
    // given to something else.
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Reply(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, body.size(), body);
}

void LoopbackServer::Serve(const Handler& handler) const {
    std::vector<int> waiting;
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        const std::string reply = handler(ReadRequest(client));
        if (reply.empty()) {
            waiting.push_back(client);
        } else {
            // Without MSG_NOSIGNAL, a client that has hung up would end the test process with
            // SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    for (int client : waiting) close(client);
}

}  // namespace umbrine
