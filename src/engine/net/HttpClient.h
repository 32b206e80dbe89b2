#pragma once

#include <functional>
#include <string>

namespace umbrine {

struct HttpResponse;

/// What to ask a server, and whom to tell the answer.
struct HttpRequest {
    enum class Type { kGet = 0, kPost = 1, kPut = 2, kDelete = 3, kUnknown = 4 };

    Type type = Type::kGet;
    std::string url;
    std::string body;
    std::string tag;  ///< the caller's own; never sent
    float timeoutSeconds = 30.f;
    std::function<void(const HttpResponse&)> onResponse;
};

/// The outcome of a request. It has succeeded if the server answered with a 2xx code.
struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;
    long code = 0;  ///< 0 if no server answered
    std::string body;
    std::string error;
};

/// Sends HTTP and HTTPS requests from threads of its own. Every request gets one response, on the
/// main thread. Call it from the main thread.
class HttpClient {
public:
    /// Sends the request once those queued before it are done.
    static void send(HttpRequest request);

    /// Sends the request at once, beside the queue.
    static void sendImmediately(HttpRequest request);

    /// Abandons the requests that are not answered yet, and ends the threads.
    static void reset();
};

}  // namespace umbrine
