/*
 * Runs each request as a blocking curl transfer on a thread of its own and posts the response to
 * the main thread. The queue is a chain: a queued job waits for the future of the one queued
 * before it, while an immediate job has no predecessor. The jobs share one stop source, which
 * waiting jobs, running transfers and posted responses all check, so a reset silences them
 * together.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <future>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/core/MainThread.h"

namespace umbrine {
namespace {

constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr long kMaxRedirects = 5;

size_t collectBody(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than was offered makes curl fail the transfer. The size is tested before
    // appending, so a body of exactly 16777216 bytes still takes one more chunk, and the chunk
    // after that is refused.
    if (body.size() > kMaxBodyBytes) return 0;
    body.append(data, size * count);
    return size * count;
}

int isAbandoned(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl abort the transfer.
    return static_cast<std::stop_token*>(token)->stop_requested();
}

void setMethod(CURL* curl, const HttpRequest& request) {
    using enum HttpRequest::Type;
    if (request.type == kPost || request.type == kPut) {
        // The explicit size lets a body contain zero bytes. curl does not copy the body, so
        // `request` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    // The body options above have already made this a POST; only the verb is replaced.
    if (request.type == kPut) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.type == kDelete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
}

/// Fills in the response to the request that it holds.
void perform(HttpResponse& response, std::stop_token abandoned) {
    const HttpRequest& request = response.request;
    if (request.type == HttpRequest::Type::kUnknown) {
        response.error = "Unknown request type";
        return;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // 2.5 seconds become 2500 ms; 0 sets no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Without this curl would not call `isAbandoned`.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned);
    setMethod(curl, request);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.code);
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (response.code / 100 != 2) {
        response.error = "The server answered " + std::to_string(response.code);
    }
    response.succeeded = response.error.empty();
}

using Job = std::shared_future<void>;

/// The requests under way, each on its own thread. Destroying it abandons them.
class Transfers {
public:
    // The stop has to come before the members are destroyed, because dropping `jobs_` blocks until
    // the threads end.
    ~Transfers() { abandon_.request_stop(); }

    // The old `lastQueued_` is copied into the new job before the new job replaces it.
    void enqueue(HttpRequest request) { lastQueued_ = start(std::move(request), lastQueued_); }

    Job start(HttpRequest request, Job previous = {}) {
        // Finished jobs are dropped here, or the list would grow with each request. The zero wait
        // only polls.
        std::erase_if(jobs_, [](const Job& job) {
            return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        return jobs_.emplace_back(std::async(std::launch::async, run, std::move(request),
                                             std::move(previous), abandon_.get_token()));
    }

private:
    static void run(HttpRequest request, const Job& previous, const std::stop_token& abandoned) {
        // An immediate job has an invalid future and goes straight on.
        if (previous.valid()) previous.wait();
        HttpResponse response = {.request = std::move(request)};
        // After a stop, jobs still waiting in the chain skip their transfers, so it drains
        // quickly.
        if (!abandoned.stop_requested()) perform(response, abandoned);
        if (abandoned.stop_requested()) return;
        runOnMainThread([response = std::move(response), abandoned] {
            const auto& onResponse = response.request.onResponse;
            // Checked again because a reset can come between posting and running. The token keeps
            // the stop state alive after `Transfers` is gone.
            if (onResponse && !abandoned.stop_requested()) onResponse(response);
        });
    }

    std::stop_source abandon_;
    std::vector<Job> jobs_;  // dropping a job waits for its thread
    Job lastQueued_;
};

std::unique_ptr<Transfers>& currentTransfers() {
    static std::unique_ptr<Transfers> current;
    return current;
}

Transfers& transfers() {
    // A request sent after a reset gets a new `Transfers`, with a stop source that has not been
    // triggered.
    if (!currentTransfers()) currentTransfers() = std::make_unique<Transfers>();
    return *currentTransfers();
}

}  // namespace

void HttpClient::send(HttpRequest request) { transfers().enqueue(std::move(request)); }

void HttpClient::sendImmediately(HttpRequest request) { transfers().start(std::move(request)); }

// Blocks until the threads have ended.
void HttpClient::reset() { currentTransfers().reset(); }

}  // namespace umbrine
