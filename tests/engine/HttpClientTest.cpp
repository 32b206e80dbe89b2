#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "support/EngineTest.h"

namespace umbrine {
namespace {

using testing::EndsWith;
using testing::StartsWith;

/// A port of the loopback interface that the test answers by hand.
class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() {
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(port_, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(port_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = fmt::format("http://127.0.0.1:{}/notice", ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~HttpClientTest() override { close(port_); }

    void Listen() { listen(port_, 4); }

    HttpRequest Request(const std::string& tag, float timeoutSeconds = 30.f) {
        return {.url = url_,
                .tag = tag,
                .timeoutSeconds = timeoutSeconds,
                .onResponse = [this, caller = std::this_thread::get_id()](const HttpResponse& r) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    responses_.push_back(r);
                }};
    }

    /// Gives the request that it answered, which is known to end in `ending`.
    std::string Answer(int code, const std::string& body, const std::string& ending = "\r\n\r\n") {
        const int client = accept(port_, nullptr, nullptr);
        std::string request;
        for (char next; !request.ends_with(ending) && read(client, &next, 1) == 1;) request += next;
        const std::string reply =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", code, body.size(), body);
        EXPECT_EQ(write(client, reply.data(), reply.size()), std::ssize(reply));
        close(client);
        return request;
    }

    void AwaitResponses(size_t count) {
        for (int tries = 0; tries < 4000 && responses_.size() < count; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        ASSERT_EQ(responses_.size(), count);
    }

    const int port_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::vector<HttpResponse> responses_;
};

TEST_F(HttpClientTest, QueuedRequestsAreAnsweredInOrderOnTheMainThread) {
    Listen();
    HttpRequest post = Request("first");
    post.type = HttpRequest::Type::kPost;
    post.body = "ping";
    HttpClient::send(post);
    HttpClient::send(Request("second"));

    const std::string bytes("a\0b", 3);
    EXPECT_THAT(Answer(200, bytes, "ping"), AllOf(StartsWith("POST /notice"), EndsWith("ping")));
    EXPECT_THAT(Answer(503, ""), StartsWith("GET /notice"));
    ASSERT_NO_FATAL_FAILURE(AwaitResponses(2));
    EXPECT_TRUE(responses_[0].succeeded);
    EXPECT_EQ(responses_[0].body, bytes);
    EXPECT_EQ(responses_[1].request.tag, "second");
    EXPECT_FALSE(responses_[1].succeeded);
    EXPECT_EQ(responses_[1].code, 503);
}

TEST_F(HttpClientTest, RefusedTimedOutAndForeignRequestsFail) {
    HttpClient::send(Request("refused"));
    AwaitResponses(1);
    Listen();
    HttpClient::send(Request("unanswered", 0.05f));
    HttpRequest local = Request("local");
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
    Listen();
    HttpClient::send(Request("stuck", 3600.f));
    const int silent = accept(port_, nullptr, nullptr);
    HttpClient::sendImmediately(Request("urgent"));
    Answer(200, "");
    ASSERT_NO_FATAL_FAILURE(AwaitResponses(1));
    HttpClient::reset();
    Step();
    EXPECT_EQ(responses_.back().request.tag, "urgent");
    close(silent);
}

}  // namespace
}  // namespace umbrine
