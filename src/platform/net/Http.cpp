/*
 * Runs each request as its own curl transfer, which a frame poll moves forward. `httpGet` hands
 * the transfer, the callback and a handle to the one client, whose `poll` asks the live requests
 * for a result and puts back those that have none yet. The caller gets a copy of the stored
 * handle, and a request whose handle is no longer active is dropped at the next poll without
 * calling back.
 */
#include "platform/net/Http.h"

#include "platform/runtime/Runtime.h"

#include <curl/curl.h>

namespace tessarune {

namespace {

// A body of exactly 8 MiB still passes; one byte more ends the transfer.
constexpr std::size_t MAX_BODY_BYTES = 8 << 20;
constexpr long TIMEOUT_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;
/// On a hand-advanced clock frames take no real time, so each one waits this long for the network.
constexpr int MANUAL_CLOCK_WAIT_MILLIS = 25;

/// One request under way.
class Transfer {
public:
    explicit Transfer(const std::string& url)
    {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // A status of 400 or above becomes a curl error, so `ok` comes out false.
        curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &result_.body);
        curl_multi_add_handle(multi_, easy_);
    }

    // Curl holds the address of `result_.body`, so a transfer must not move in memory.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The easy handle has to leave the multi handle before either is freed.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    /// Moves on as far as the network allows; the result once there is one.
    const HttpResult* advance(int waitMillis)
    {
        int count = 0;
        curl_multi_poll(multi_, nullptr, 0, waitMillis, nullptr);
        curl_multi_perform(multi_, &count);
        const CURLMsg* done = curl_multi_info_read(multi_, &count);
        if (!done)
            return nullptr;
        result_.ok = done->data.result == CURLE_OK;
        if (!result_.ok)
            result_.error = curl_easy_strerror(done->data.result);
        return &result_;
    }

private:
    static std::size_t collect(char* data, std::size_t, std::size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        body.append(data, count);
        // A number other than `count` makes curl abort with a write error.
        return body.size() > MAX_BODY_BYTES ? 0 : count;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    HttpResult result_;
};

/// The requests under way, polled once a frame.
class HttpClient : public Service<HttpClient>, public Owner {
public:
    struct Request {
        Handle handle;
        std::unique_ptr<Transfer> transfer;
        std::function<void(const HttpResult&)> onDone;
    };

    HttpClient()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        runtime().on(Runtime::POLL, *this, [this] { poll(); });
    }

    ~HttpClient() override
    {
        // The transfers still need curl, and the member itself would be destroyed only after this
        // body.
        requests_.clear();
        curl_global_cleanup();
    }

    void add(Request request) { requests_.push_back(std::move(request)); }
    bool busy() const { return !requests_.empty(); }

private:
    void poll()
    {
        // The list is taken out first, because `onDone` may call `httpGet`, which appends to
        // `requests_`; such a request gets its first turn in the next frame.
        for (Request& request : std::exchange(requests_, {})) {
            if (!request.handle.active())
                continue;
            if (const HttpResult* result = request.transfer->advance(waitMillis_)) {
                request.handle.cancel();
                request.onDone(*result);
            } else {
                add(std::move(request));
            }
        }
    }

    // The wait applies to each request in turn: three silent ones can hold a frame for 75 ms.
    const int waitMillis_ =
        dynamic_cast<const ManualClock*>(&runtime().clock()) ? MANUAL_CLOCK_WAIT_MILLIS : 0;
    std::vector<Request> requests_;
};

} // namespace

Handle httpGet(const Owner& owner, const std::string& url, std::function<void(const HttpResult&)> onDone)
{
    HttpClient& client = HttpClient::getInstance();
    const Handle handle(owner);
    client.add({handle, std::make_unique<Transfer>(url), std::move(onDone)});
    return handle;
}

bool isHttpBusy()
{
    // Without a client there is no request to wait for.
    return HttpClient::hasInstance() && HttpClient::getInstance().busy();
}

} // namespace tessarune
