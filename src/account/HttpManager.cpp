/*
 * Keeps a list of open requests, in the order they were made, and matches answers to it by tag. A
 * request is listed before it is sent; its answer takes the entry out of the list and then runs
 * the callback. The request type and the way of sending are public fields read at the moment of
 * the call, so a caller sets them beforehand, and they stay in force for later requests.
 */
#include "account/HttpManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace umbrine::toskel_agency {
namespace {

/// Fills in the address and the body as the request's type wants them; gives the type's name.
const char* Address(HttpRequest& request, const std::string& url, const std::string& data) {
    switch (request.type) {
        case RequestType::kGet:
            // The address "h/a" with the data "x=1" becomes "h/a?x=1". Nothing is escaped here, so
            // the data must arrive encoded.
            request.url = url + "?" + data;
            return "get";
        case RequestType::kPost:
        case RequestType::kPut:
            request.url = url;
            request.body = data;
            return request.type == RequestType::kPost ? "post" : "put";
        case RequestType::kDelete:
            // The data is left out: a DELETE carries only its address.
            request.url = url;
            return "delete";
        default:
            return "unknown";
    }
}

}  // namespace

HttpManager* HttpManager::GetInstance() {
    static HttpManager instance;
    return &instance;
}

void HttpManager::HttpRequesting(const std::string& tag, const std::string& url,
                                 const std::string& data, HttpCallback* callback) {
    // Recorded before the sending, so that even an answer which arrives during it finds its
    // callback.
    RecordRequestInfo(tag, callback);
    HttpRequest request{.type = requestType, .tag = tag};
    // The captured pointer stays valid across Reset, which assigns into the same object.
    request.onResponse = [this](const HttpResponse& response) { HttpResponsed(&response); };
    const char* typeName = Address(request, url, data);
    log::info("http manager: request type: {}", typeName);

    if (sendWay == SendWay::kQueued) {
        log::info("http manager: request way: queue");
        HttpClient::send(std::move(request));
    } else {
        log::info("http manager: request way: Immediate");
        HttpClient::sendImmediately(std::move(request));
    }
}

void HttpManager::RecordRequestInfo(const std::string& tag, HttpCallback* callback) {
    requestInfos_.push_back({callback, tag});
}

void HttpManager::HttpResponsed(const HttpResponse* response) {
    if (!response) {
        log::info("http manager: network not response!");
        ActivityCallBack(Http_Response_State::kNoResponse, RequestType::kUnknown, "", "");
        return;
    }
    const HttpRequest& request = response->request;
    log::info("http manager: response tag: {}", request.tag);
    log::info("http manager: response code: {}", response->code);
    if (response->succeeded) {
        // Only its length: the body is whatever the server sends, of any size and kind.
        log::info("http manager: response data: {} bytes", response->body.size());
        ActivityCallBack(Http_Response_State::kSucceeded, request.type, response->body,
                         request.tag);
    } else {
        log::info("http manager: error buffer: {}", response->error);
        ActivityCallBack(Http_Response_State::kFailed, request.type, "", request.tag);
    }
}

void HttpManager::ActivityCallBack(Http_Response_State state, RequestType type,
                                   const std::string& data, const std::string& tag) {
    // Of several requests with the same tag, the oldest is answered first. Entries without a
    // callback are passed over.
    const auto waiting = std::ranges::find_if(requestInfos_, [&](const StoreRequestInfo& info) {
        return info.tag == tag && info.callback;
    });
    if (waiting == requestInfos_.end()) return;
    // Copied out, because the erasure makes the iterator invalid.
    HttpCallback* callback = waiting->callback;
    requestInfos_.erase(waiting);  // first, because the callback may make another request
    callback->HttpResponse(state, type, data, tag);
}

}  // namespace umbrine::toskel_agency
