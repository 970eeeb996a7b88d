#pragma once
// Web form posts that complete asynchronously. The client is polled once per frame (the
// engine's frame hook), so replies land on the main thread and no thread touches game state.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
    enum class Outcome { InProgress, Completed, ConnectionFailed };
    Outcome outcome = Outcome::InProgress;
    long status = 0;        // the HTTP status of a completed request
    std::string body;       // the reply's text
    std::string error;      // what went wrong, for a failed connection (never holds the form)

    bool Done() const { return outcome != Outcome::InProgress; }
    bool ConnectionError() const { return outcome == Outcome::ConnectionFailed; }
};

// The handle a caller keeps while the request runs; the client fills it in when it ends.
using HttpRequest = std::shared_ptr<const HttpResult>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Posts fields URL-encoded to url. Never blocks.
    virtual HttpRequest PostForm(const std::string& url, const FormFields& fields) = 0;
    // Moves running requests on; completes those that ended.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

struct HttpOptions {
    long timeoutSeconds = 30;        // a stalled request ends as a connection failure
    long connectTimeoutSeconds = 15;
    std::size_t maxBodyBytes = 4u << 20;  // longer replies end as a connection failure
};

// The libcurl client (multi interface). HTTPS verifies certificates; only http and https are
// allowed, and redirects are not followed.
std::unique_ptr<IHttpClient> MakeCurlHttpClient(HttpOptions options = {});

// Percent-encodes a form as application/x-www-form-urlencoded.
std::string EncodeForm(const FormFields& fields);

class Http {
public:
    // The client game code posts through (a libcurl client unless one is set).
    static IHttpClient& Get();
    static void Set(IHttpClient* client);  // not owned; nullptr restores the default
};

}  // namespace platform
