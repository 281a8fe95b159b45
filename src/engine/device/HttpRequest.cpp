/*
 * Runs one curl transfer without blocking the caller. The constructor prepares it, and data moves
 * only while `Poll` runs, so the owner has to keep polling until it answers true. Success, failure
 * and abort all end in `Finish`, which records the outcome and frees the curl handles.
 */
#include "engine/device/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr long MaxRedirects = 8;
/// A download of unknown length counts as half done at this size.
constexpr float TypicalBytes = 256 * 1024;

// curl always passes a size of 1, so `count` is the number of bytes. Returning any other number
// would make curl end the transfer with an error.
std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// File addresses are often made by putting "file://" before a path, blanks and all.
std::string WithBlanksEscaped(const std::string& url) {
    std::string escaped;
    // Only blanks are replaced, so escapes already in the address are not escaped twice.
    for (const char letter : url) escaped += letter == ' ' ? "%20" : std::string(1, letter);
    return escaped;
}

}  // namespace

struct HttpRequest::Transfer {
    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    char detail[CURL_ERROR_SIZE] = {};
};

HttpRequest::HttpRequest(const std::string& url, int patienceSeconds) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, WithBlanksEscaped(url).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a redirect cannot lead to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes an HTTP status of 400 or more an error, rather than taking the error page for the
    // body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long{patienceSeconds});
    // Together with the next limit this gives up after `patienceSeconds` at under one byte a
    // second. A slow download that keeps moving has no overall limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long{patienceSeconds});
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // curl keeps this address, so the request must not move in memory while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
    if (const CURLMcode status = curl_multi_add_handle(transfer_->multi, easy)) Finish(curl_multi_strerror(status));
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    // After `Finish` there is no transfer left to touch.
    if (IsDone()) return true;
    int count = 0;
    if (const CURLMcode status = curl_multi_perform(transfer_->multi, &count)) {
        Finish(curl_multi_strerror(status));
    } else if (const CURLMsg* message = curl_multi_info_read(transfer_->multi, &count)) {
        const CURLcode result = message->data.result;
        // The detail buffer starts empty and is preferred when curl has filled it. It belongs to
        // the transfer, but `Finish` takes its text as a string of its own before freeing that.
        const char* cause = transfer_->detail[0] ? transfer_->detail : curl_easy_strerror(result);
        Finish(result == CURLE_OK ? "" : cause);
    } else {
        curl_off_t length = 0;
        curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const auto received = static_cast<float>(body_.size());
        // curl reports -1 for an unknown length. The share then nears 1 without a jump: 256 KB
        // received gives 0.5, and 768 KB gives 0.75.
        progress_ = std::min(received / (length > 0 ? static_cast<float>(length) : received + TypicalBytes), 1.f);
    }
    return IsDone();
}

void HttpRequest::Abort() {
    // A request that has already ended keeps its outcome.
    if (!IsDone()) Finish("Request aborted");
}

// An empty `error` means success. A failed request keeps the progress it had reached.
void HttpRequest::Finish(std::string error) {
    error_ = std::move(error);
    if (!HasFailed()) progress_ = 1;
    transfer_.reset();
}
