/*
 * Sends requests to a server on the same machine and checks what reaches their callbacks.
 * Request() builds a request whose callback stores the response, and AwaitResponses() steps the
 * engine until enough have come in. The path picks the server's behaviour, so a single server
 * gives echoes, errors and silence.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace umbrine {
namespace {

using testing::EndsWith;
using testing::StartsWith;

/// A server that echoes a POST, is busy for a GET, and never answers "/silent".
class HttpClientTest : public EngineTest {
protected:
    static std::string Answer(const std::string& request) {
        if (request.starts_with("GET /silent")) return "";
        if (request.starts_with("GET")) return LoopbackServer::Reply("", 503);
        return LoopbackServer::Reply(request);
    }

    /// The tag is also the path.
    HttpRequest Request(const std::string& tag, float timeoutSeconds = 30.f) {
        return {.url = server_.address() + "/" + tag,
                .tag = tag,
                .timeoutSeconds = timeoutSeconds,
                .onResponse = [this, caller = std::this_thread::get_id()](const HttpResponse& r) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    responses_.push_back(r);
                }};
    }

    void AwaitResponses(size_t count) {
        // Gives up after 4000 rounds of 5 ms, about 20 seconds. A failed assertion only leaves
        // this helper, so callers that go on to index the responses wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        for (int tries = 0; tries < 4000 && responses_.size() < count; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        ASSERT_EQ(responses_.size(), count);
    }

    const LoopbackServer server_{Answer};
    std::vector<HttpResponse> responses_;
};

TEST_F(HttpClientTest, QueuedRequestsAreAnsweredInOrderOnTheMainThread) {
    HttpRequest post = Request("first");
    post.type = HttpRequest::Type::kPost;
    // The explicit length keeps the zero byte, at which a plain C string would end.
    post.body = std::string("a\0b", 3);
    HttpClient::send(post);
    HttpClient::send(Request("second"));

    ASSERT_NO_FATAL_FAILURE(AwaitResponses(2));
    EXPECT_TRUE(responses_[0].succeeded);
    EXPECT_THAT(responses_[0].body, AllOf(StartsWith("POST /first"), EndsWith(post.body)));
    EXPECT_EQ(responses_[1].request.tag, "second");
    EXPECT_FALSE(responses_[1].succeeded);
    EXPECT_EQ(responses_[1].code, 503);
}

TEST_F(HttpClientTest, RefusedTimedOutAndForeignRequestsFail) {
    HttpRequest refused = Request("refused");
    // The temporary server is gone at the end of this line, so nothing listens at its address any
    // more.
    refused.url = LoopbackServer({}).address();
    HttpClient::send(refused);
    HttpClient::send(Request("silent", 0.05f));
    HttpRequest local = Request("local");
    // The file exists and could be read, so the empty body below shows that the scheme itself is
    // refused.
    local.url = "file://" + data_.Write("secret", "secret");
    HttpClient::send(local);
    AwaitResponses(3);
    for (const HttpResponse& response : responses_) {
        EXPECT_FALSE(response.succeeded) << response.request.tag;
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, AnImmediateRequestPassesAStuckQueueWhichResetAbandons) {
    // With an hour to time out, this request holds up the queue for the whole test.
    HttpClient::send(Request("silent", 3600.f));
    HttpClient::sendImmediately(Request("urgent"));
    ASSERT_NO_FATAL_FAILURE(AwaitResponses(1));
    HttpClient::reset();
    Step();
    EXPECT_EQ(responses_.back().request.tag, "urgent");
}

}  // namespace
}  // namespace umbrine
