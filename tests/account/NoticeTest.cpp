/*
 * Runs the agency's notice request against an HTTP server on the loopback address and checks what
 * each reply leaves behind: notice lines, the stored gameversionkey, prompts and log lines. Most
 * tests go through Fetch, which starts a server for one reply, sends the request and steps the
 * game until the response has been logged. The waiting relies on a running total in responses_, so
 * it must be told of each response that a test provokes. The last test bypasses the agency and
 * drives HttpManager with callbacks of its own.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "account/AccountTest.h"
#include "engine/files/UserDefault.h"
#include "support/LoopbackServer.h"

namespace umbrine {
namespace {

using namespace std::chrono_literals;
using namespace toskel_agency;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class NoticeTest : public AccountTest {
protected:
    // Adds to a running total because the log keeps the lines of earlier requests: a second Fetch
    // waits for the second response line and is not satisfied by the first. The ASSERT leaves this
    // helper alone, so after a timeout the calling test still runs on.
    void AwaitResponses(int count) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        responses_ += count;
        while (Logged("http manager: response code") < responses_) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // The reply comes over a real socket, so real time has to pass between the game's
            // frames.
            std::this_thread::sleep_for(1ms);
            Step();
        }
    }

    static void Request(const std::string& address) {
        agency().SetSettings({.serverAddress = address});
        agency().RequestGameDatasFromServer();
    }

    // The server is a local object and must live until the response is in, hence the wait before
    // the end of the scope.
    void Fetch(const std::string& rawReply) {
        const LoopbackServer server([&](const std::string& request) {
            EXPECT_THAT(request, testing::StartsWith("POST /kprt/gameData "));
            return rawReply;
        });
        Request(server.address());
        AwaitResponses(1);
    }

    int responses_ = 0;
};

TEST_F(NoticeTest, EachVersionOfTheNoticeIsTakenOnce) {
    const struct {
        std::string body;
        Lines lines;
        std::string version;
    } replies[] = {
        {"", {}, ""},
        {"1.0^a*b", {}, ""},
        {"2", {}, ""},
        {"2^-1", {}, ""},
        {"2^space", {""}, "2"},
        {"2^again", {}, "2"},
        {"3^Line one*space*x^y*", {"Line one", "", "x^y", ""}, "3"},
    };
    // The rows depend on their order, because the stored version carries over: "2^again" gives no
    // lines since "2^space" has already stored 2. In the last row the first ^ ends the version 3,
    // the later one stays in "x^y", the word space becomes an empty line, and the final * leaves
    // one more empty line.
    for (const auto& [body, lines, version] : replies) {
        Fetch(LoopbackServer::Reply(body));
        EXPECT_EQ(agency().GetNoticeText(), lines) << body;
        EXPECT_EQ(UserDefault::getString("gameversionkey"), version) << body;
        // Without this the lines of one row would still be there when the next row is checked.
        agency().CleatNoticeText();
    }
    EXPECT_EQ(Calls(), "");
}

TEST_F(NoticeTest, TwoRepliesMeanBusyAndExpired) {
    Fetch(LoopbackServer::Reply("-1"));
    EXPECT_EQ(Calls(), Prompt("服务器繁忙，稍后再试"));
    EXPECT_EQ(heard_[message::kLoginExpired], 0);
    // This body begins with the busy reply "-1", yet it has to be told apart from it.
    Fetch(LoopbackServer::Reply("-100"));
    EXPECT_EQ(heard_[message::kLoginExpired], 1);
}

TEST_F(NoticeTest, AServerThatIsBrokenOrDownOnlyPrompts) {
    for (const std::string& reply :
         {LoopbackServer::Reply("9^text", 500), std::string("\xff\x01 rubbish")}) {
        Fetch(reply);
        EXPECT_EQ(Calls(), Prompt("服务器出错"));
    }
    // The temporary server is gone at the end of this statement, so the address is one where
    // nobody answers any more. The failed request still logs a response code, which is what the
    // wait below counts.
    const std::string gone = LoopbackServer({}).address();
    Request(gone);
    AwaitResponses(1);
    EXPECT_EQ(Calls(), Prompt("服务器出错"));
    EXPECT_THAT(agency().GetNoticeText(), IsEmpty());
}

TEST_F(NoticeTest, RubbishInAWellFormedReplyBreaksNoOtherSetting) {
    UserDefault::setBool("SoundToggle", true);
    // The explicit length of 12 keeps the two zero bytes; without it the string would end at the
    // first of them.
    Fetch(LoopbackServer::Reply(std::string("\xff\x01<\0]]>&^\xfe\0\xc3", 12)));
    EXPECT_TRUE(UserDefault::getBool("SoundToggle"));
}

TEST_F(NoticeTest, OnlyTextBecomesANoticeAndOnlyItsLengthIsLogged) {
    // In the second body the literal is split because "\x01b" would be read as a single escape.
    // The zero byte in the third again needs an explicit length.
    for (const std::string& body :
         {std::string("5^\xff\xfe*x"),
          std::string("5^a\x01"
                      "b"),
          std::string("5^a\0b", 5), std::string("5^\xc0\xaf"), std::string("5^\xed\xa0\x80"),
          std::string("5^\xe4\xb8"), std::string("\x80^a")}) {
        Fetch(LoopbackServer::Reply(body));
        EXPECT_THAT(agency().GetNoticeText(), IsEmpty()) << body;
        EXPECT_EQ(UserDefault::getString("gameversionkey"), "") << body;
    }
    const std::string notice = "6^Grabungsbericht 公告*zwei\tZeilen\n";
    Fetch(LoopbackServer::Reply(notice));
    EXPECT_THAT(agency().GetNoticeText(), ElementsAre("Grabungsbericht 公告", "zwei\tZeilen\n"));
    EXPECT_EQ(Logged("Grabungsbericht"), 0);
    // The length is in bytes, not characters: each of the two Chinese characters takes three in
    // UTF-8, which makes 37 here.
    EXPECT_EQ(Logged(fmt::format("response data: {} bytes", notice.size())), 1);
}

TEST_F(NoticeTest, AReplyTooLongToLayOutIsNoNotice) {
    // The first text is one line too many times over, 5,001 empty ones, and the second is a single
    // line of a million characters. Neither may store its version.
    for (const std::string& lines : {std::string(5'000, '*'), std::string(1'000'000, 'x')}) {
        Fetch(LoopbackServer::Reply("2^" + lines));
        EXPECT_EQ(agency().GetNoticeText().size(), 0);
        EXPECT_EQ(UserDefault::getString("gameversionkey"), "");
    }
}

TEST_F(NoticeTest, TheGameGoesOnWhileAServerKeepsSilent) {
    const LoopbackServer silent([](const std::string&) { return ""; });
    Request(silent.address());
    Step(10);
    agency().LoginWithTourist();
    EXPECT_EQ(State(), LoginState::kGuest);
    EXPECT_EQ(Logged("http manager: response"), 0);
    // The request is still unanswered, so the client is reset while the silent server exists,
    // before the scope ends.
    HttpClient::reset();
}

TEST_F(NoticeTest, WithoutAnAddressNothingIsSent) {
    agency().RequestGameDatasFromServer();
    EXPECT_EQ(Logged("http manager"), 0);
}

// The manager is given plain pointers to these objects, so a test must wait for the answers before
// they go out of scope.
struct Caller final : HttpCallback {
    void HttpResponse(Http_Response_State, RequestType, const std::string& data,
                      const std::string&) override {
        answers.push_back(data);
    }
    Lines answers;
};

TEST_F(NoticeTest, RequestsOfOneTagAreAnsweredInTheirOrder) {
    // Sends back the request line up to " HTTP", a bar, and whatever follows the last line break,
    // which is the body: a POST of a=1 comes back as "POST /p|a=1".
    const LoopbackServer echo([](const std::string& request) {
        const std::string target = request.substr(0, request.find(" HTTP"));
        return LoopbackServer::Reply(target + "|" + request.substr(request.rfind('\n') + 1));
    });
    HttpManager* manager = HttpManager::GetInstance();
    Caller first, second;
    for (RequestType type :
         {RequestType::kGet, RequestType::kPost, RequestType::kPut, RequestType::kDelete}) {
        // The type is a field of the shared manager, not an argument. All four requests are made
        // before any answer is awaited, so each must keep the type that was set when it was made.
        manager->requestType = type;
        manager->HttpRequesting("tag", echo.address() + "/p", "a=1",
                                type == RequestType::kPost ? &second : &first);
    }
    AwaitResponses(4);
    // GET carries its parameters in the address, PUT in the body, and DELETE drops them.
    EXPECT_THAT(first.answers, ElementsAre("GET /p?a=1|", "PUT /p|a=1", "DELETE /p|"));
    EXPECT_THAT(second.answers, ElementsAre("POST /p|a=1"));
}

}  // namespace
}  // namespace umbrine
