/// One GET of an http, https or file address. It never blocks: call `Poll` every frame until it answers true.
#pragma once

#include <memory>
#include <string>

class HttpRequest {
public:
    /// The request fails when nothing at all arrives for `patienceSeconds`.
    explicit HttpRequest(const std::string& url, int patienceSeconds = 30);
    ~HttpRequest();

    /// Moves the transfer on, and answers whether it has ended, well or badly.
    bool Poll();
    /// Ends a running request as failed.
    void Abort();

    bool IsDone() const { return !transfer_; }
    /// From 0 to 1. It grows with every byte, even when the server does not say how many will come.
    float Progress() const { return progress_; }
    /// A network fault, an HTTP status of 400 or more, a time-out or an abort.
    bool HasFailed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Body() const { return body_; }

private:
    struct Transfer;

    void Finish(std::string error);

    std::string body_;
    std::string error_;
    float progress_ = 0;
    std::unique_ptr<Transfer> transfer_;
};
