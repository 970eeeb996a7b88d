/*
 * Runs form posts over one libcurl multi handle, driven entirely by Poll. PostForm encodes the
 * fields, registers a Transfer under its easy handle and returns a shared result; Poll lets
 * libcurl move data, which arrives through OnData, then fills in the outcome and drops the
 * Transfer. The caller's handle keeps the result alive after that. Nothing here locks, so PostForm
 * and Poll belong on one thread, and a request makes no progress unless Poll keeps being called.
 */
#include <curl/curl.h>

#include <map>
#include <mutex>

#include "platform/http.h"

namespace platform {
namespace {

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup must precede its other calls, and call_once keeps a second client
    // from repeating it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    // The unsigned type matters: a UTF-8 byte above 127 would otherwise give a negative index into
    // hex. "a b&é" becomes "a+b%26%C3%A9".
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

// libcurl holds raw pointers to this object, its postBody and its errorBuffer, so it must stay at
// one address until the easy handle is cleaned up.
struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpResult> result;
    std::string postBody;
    std::size_t maxBody = 0;
    bool tooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A body of exactly maxBody bytes is still accepted. Returning less than n makes libcurl fail
    // the transfer, and tooLong lets Poll tell this from other write errors.
    if (t->result->body.size() + n > t->maxBody) {
        t->tooLong = true;
        return 0;  // aborts the transfer
    }
    t->result->body.append(data, n);
    return n;
}

class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(HttpOptions options) : options_(options) {
        GlobalInit();
        multi_ = curl_multi_init();
    }
    ~CurlHttpClient() override {
        // Easy handles leave the multi handle before either is cleaned up. Results of requests cut
        // off here stay InProgress.
        for (auto& [easy, t] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi_);
    }

    HttpRequest PostForm(const std::string& url, const FormFields& fields) override {
        auto t = std::make_unique<Transfer>();
        t->result = std::make_shared<HttpResult>();
        t->postBody = EncodeForm(fields);
        t->maxBody = options_.maxBodyBytes;
        HttpRequest handle = t->result;
        CURL* easy = curl_easy_init();
        // Failures to start are reported through the handle, already Done, so callers need no
        // separate path for them.
        if (!easy || !multi_) {
            t->result->outcome = HttpResult::Outcome::ConnectionFailed;
            t->result->error = "cannot start a web request";
            if (easy) curl_easy_cleanup(easy);
            return handle;
        }
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this text, which is why the Transfer owns it for the whole
        // request.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect therefore ends as a Completed request with its 3xx status.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            t->result->outcome = HttpResult::Outcome::ConnectionFailed;
            t->result->error = "cannot start a web request";
            curl_easy_cleanup(easy);
            return handle;
        }
        // The map takes ownership; moving the unique_ptr leaves the Transfer where it is, so the
        // pointers given to libcurl stay valid.
        transfers_.emplace(easy, std::move(t));
        return handle;
    }

    void Poll() override {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Copied out because msg is no longer valid once the handle is removed from multi_.
            CURL* easy = msg->easy_handle;
            auto it = transfers_.find(easy);
            if (it == transfers_.end()) continue;
            Transfer& t = *it->second;
            HttpResult& r = *t.result;
            // CURLE_OK only means that the exchange finished: a 404 or 500 also counts as
            // Completed, and callers must look at status.
            if (msg->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = status;
                r.outcome = HttpResult::Outcome::Completed;
            } else {
                r.outcome = HttpResult::Outcome::ConnectionFailed;
                // Part of a reply may have arrived before the failure; it is dropped so that
                // nobody takes it for a whole one.
                r.body.clear();
                r.error = t.tooLong ? std::string("reply too long")
                                    : (t.errorBuffer[0] ? std::string(t.errorBuffer)
                                                        : std::string(curl_easy_strerror(msg->data.result)));
            }
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            // Comes last: t dies here, and until curl_easy_cleanup returns libcurl may still use
            // its buffers.
            transfers_.erase(it);
        }
    }

    std::size_t InFlight() const override { return transfers_.size(); }

private:
    HttpOptions options_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

IHttpClient*& Current() {
    static IHttpClient* current = nullptr;
    return current;
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // After the first pair out holds at least "=", so even an empty key and value are followed
        // by a separator. Pairs (a, 1) and (b, x y) give "a=1&b=x+y".
        if (!out.empty()) out += '&';
        AppendEncoded(out, key);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

std::unique_ptr<IHttpClient> MakeCurlHttpClient(HttpOptions options) {
    return std::make_unique<CurlHttpClient>(options);
}

IHttpClient& Http::Get() {
    if (IHttpClient* c = Current()) return *c;
    // Built on the first call that finds no client set, then kept for the rest of the run, so
    // requests on it survive a later Set.
    static std::unique_ptr<IHttpClient> fallback = MakeCurlHttpClient();
    return *fallback;
}

void Http::Set(IHttpClient* client) { Current() = client; }

}  // namespace platform
