#pragma once

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace umbrine::toskel_agency {

enum class Http_Response_State { kSucceeded = 0, kFailed = 1, kNoResponse = 2 };
using RequestType = HttpRequest::Type;
enum class SendWay { kQueued = 0, kImmediate = 1 };

/// Receives the answers to requests made through `HttpManager`, on the main thread.
class HttpCallback {
public:
    virtual void HttpResponse(Http_Response_State state, RequestType type, const std::string& data,
                              const std::string& tag) = 0;

protected:
    ~HttpCallback() = default;
};

/// A request that has not been answered yet.
struct StoreRequestInfo {
    HttpCallback* callback = nullptr;
    std::string tag;
};

/// Sends tagged web requests and hands each answer to the callback that waits for its tag.
class HttpManager {
public:
    static HttpManager* GetInstance();

    /// Returns to the state at process start: answers still under way reach nobody.
    void Reset() { *this = HttpManager(); }

    /// `data` is the query of a GET and the body of a POST or PUT.
    void HttpRequesting(const std::string& tag, const std::string& url, const std::string& data,
                        HttpCallback* callback);

    /// How the following requests are sent.
    RequestType requestType = RequestType::kPost;
    SendWay sendWay = SendWay::kQueued;

private:
    HttpManager() = default;

    void RecordRequestInfo(const std::string& tag, HttpCallback* callback);
    void HttpResponsed(const HttpResponse* response);
    void ActivityCallBack(Http_Response_State state, RequestType type, const std::string& data,
                          const std::string& tag);

    std::vector<StoreRequestInfo> requestInfos_;
};

}  // namespace umbrine::toskel_agency
