/*
 * Runs an HTTP server on a free loopback port in its own thread, so that request code can be
 * tested over a real connection. A POST to /api/<name>.php is parsed into ordered fields and
 * stored, then answered with the reply set for that file or with a default success. The test
 * thread sets replies and reads the stored requests while the server handles posts, so both sides
 * go through one mutex.
 */
#pragma once
// A game server on loopback for the request tests: it records every form it receives, in the
// order of its fields, and answers each request file with the reply the test set for it.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gridfront::fakes {

using Form = std::vector<std::pair<std::string, std::string>>;

struct Received {
    std::string file;
    Form form;
};

// Undoes form encoding: "a+b%26c" becomes "a b&c". Two hexadecimal digits must follow a percent
// sign, as std::stoi throws when it finds no digit; a percent sign with fewer than two characters
// after it is kept as it is.
inline std::string FormDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps the order of the fields and any repeated names, which a map would lose; the tests compare
// whole forms in order.
inline Form ParseForm(const std::string& body) {
    Form form;
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        // A piece without an equals sign becomes a name with an empty value. The split is made
        // before decoding, so an encoded & or = inside a value does not cut it.
        form.emplace_back(FormDecode(pair.substr(0, eq)), eq == std::string::npos ? "" : FormDecode(pair.substr(eq + 1)));
        at = end + 1;
    }
    return form;
}

class GameServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "{\"success\":1}";
    };

    // The handler is registered before listening starts, and the constructor returns only once the
    // server is running, so a test can send its first request at once.
    GameServer() {
        server_.Post(R"(/api/([a-z_]+\.php))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::string file = req.matches[1];
            received_.push_back({file, ParseForm(req.body)});
            // Looks with count first, because answers_[file] alone would insert an entry for a
            // file that has no reply set.
            Answer answer = answers_.count(file) ? answers_[file] : Answer{};
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind return; without it join would wait forever.
    ~GameServer() {
        server_.stop();
        thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }

    // The reply stays in force for later requests to the same file until it is set again.
    void SetReply(const std::string& file, std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[file] = {status, std::move(body)};
    }
    // Returns a copy made under the lock, so the caller can read it while further requests arrive.
    std::vector<Received> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Received> received_;
};

}  // namespace gridfront::fakes
