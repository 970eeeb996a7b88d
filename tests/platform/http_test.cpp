/*
 * Drives the curl client against a real HTTP server that runs in the same process on threads of
 * its own. PostForm starts a request and Poll, called repeatedly from the test thread, carries it
 * on until Done, after which the result is read from the request. The server notes what it
 * received, for checks on the encoding, and can hold a reply back until it is released, for checks
 * on waiting and time limits.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/http.h"

using namespace platform;

namespace {

// A real HTTP server on loopback, on a port of its own choosing.
class LoopbackServer {
public:
    // Returns only when the server is accepting requests, so a test can connect at once.
    LoopbackServer() {
        server_.Post("/api/echo", [this](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            lastContentType = req.get_header_value("Content-Type");
            res.status = 201;
            res.set_content("{\"success\":1,\"user\":\"" + req.get_param_value("name") + "\"}", "application/json");
        });
        server_.Post("/api/hold", [this](const httplib::Request&, httplib::Response& res) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.set_content("late", "text/plain");
        });
        // Binding takes place before the thread starts, so the port is already known when
        // listening begins and Url can use it without a lock.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The release comes first: a handler still looping in "/api/hold" would otherwise keep the
    // listening thread from finishing, and the join would wait forever.
    ~LoopbackServer() {
        release = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;
    // Written by a handler on a server thread, so it is to be read only after the request that
    // caused it is done.
    std::string lastBody;
    std::string lastContentType;
    // Atomic because the test thread sets it while a handler is looping on it.
    std::atomic<bool> release{false};

private:
    httplib::Server server_;
    std::thread thread_;
};

// Polls like the frame loop does until the request ends (bounded).
void PollUntilDone(IHttpClient& client, const HttpRequest& request) {
    // Up to 5000 rounds of at least a millisecond give a request five seconds or more. One that is
    // still open then is left to the caller's own checks.
    for (int i = 0; i < 5000 && !request->Done(); ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

TEST(Http, PostsAFormAndCompletesWithStatusAndBody) {
    LoopbackServer server;
    auto client = MakeCurlHttpClient();
    auto request = client->PostForm(server.Url("/api/echo"), {{"name", "Ana Lí"}, {"cSecretKey", "a+b/c=d&e"}});
    // PostForm must return before the exchange is over, since the caller's frame may not wait for
    // it.
    EXPECT_FALSE(request->Done());
    PollUntilDone(*client, request);
    ASSERT_TRUE(request->Done());
    EXPECT_FALSE(request->ConnectionError()) << request->error;
    EXPECT_EQ(request->status, 201);
    EXPECT_EQ(request->body, "{\"success\":1,\"user\":\"Ana Lí\"}");
    EXPECT_EQ(server.lastContentType, "application/x-www-form-urlencoded");
    // A space turns into a plus sign and the í into its two UTF-8 bytes, C3 AD. The signs + / = &
    // inside a value have to be escaped, or the server would read the ampersand as the start of
    // another field.
    EXPECT_EQ(server.lastBody, "name=Ana+L%C3%AD&cSecretKey=a%2Bb%2Fc%3Dd%26e");
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST(Http, AnErrorStatusStillCompletesWithItsBody) {
    LoopbackServer server;
    auto client = MakeCurlHttpClient();
    auto request = client->PostForm(server.Url("/api/missing.php"), {});
    PollUntilDone(*client, request);
    // A 404 is still an answer from the server, so the outcome is Completed, and callers have to
    // look at the status separately.
    EXPECT_EQ(request->outcome, HttpResult::Outcome::Completed);
    EXPECT_EQ(request->status, 404);
}

TEST(Http, ARefusedConnectionCompletesAsAConnectionFailure) {
    int port = 0;
    {
        // The server lives only to the end of this block. Its port was real a moment ago but
        // nobody listens there afterwards, so the connection is refused.
        LoopbackServer closed;
        port = closed.port;
    }
    auto client = MakeCurlHttpClient();
    auto request = client->PostForm("http://127.0.0.1:" + std::to_string(port) + "/api/x", {{"a", "1"}});
    PollUntilDone(*client, request);
    ASSERT_TRUE(request->Done());
    EXPECT_TRUE(request->ConnectionError());
    EXPECT_FALSE(request->error.empty());
    EXPECT_TRUE(request->body.empty());
}

TEST(Http, OnlyWebAddressesAreFetched) {
    auto client = MakeCurlHttpClient();
    // Two schemes other than web ones and a text that is no address. Each still yields a request
    // object, and the failure is reported through it.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        auto request = client->PostForm(url, {});
        PollUntilDone(*client, request);
        EXPECT_TRUE(request->ConnectionError()) << url;
    }
}

TEST(Http, PollingNeverWaitsForTheServer) {
    LoopbackServer server;
    auto client = MakeCurlHttpClient();
    auto request = client->PostForm(server.Url("/api/hold"), {});
    // The server holds its reply; every poll still returns at once, frame after frame.
    for (int frame = 0; frame < 50; ++frame) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // About 50 polls have gone by and the handler is still looping, so no reply can have arrived.
    EXPECT_FALSE(request->Done());
    server.release = true;
    PollUntilDone(*client, request);
    EXPECT_EQ(request->body, "late");
}

TEST(Http, AStalledReplyTimesOutAsAConnectionFailure) {
    LoopbackServer server;
    HttpOptions options;
    // One second is well below the five that PollUntilDone allows, so the client's own limit ends
    // the request and not the end of the polling.
    options.timeoutSeconds = 1;
    auto client = MakeCurlHttpClient(options);
    auto request = client->PostForm(server.Url("/api/hold"), {});
    PollUntilDone(*client, request);
    EXPECT_TRUE(request->ConnectionError());
}
