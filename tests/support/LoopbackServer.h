/// A server on the loopback address that says what the test tells it to, on the test's own thread.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/device/HttpRequest.h"

// Takes one connection and keeps it for later replies. Nothing runs in the background: the request
// advances only while PollUntil polls it.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so the system picks a free one, and getsockname reads it back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~LoopbackServer() {
        close(client_);
        close(listener_);
    }

    static void PollUntil(
        HttpRequest& request, const std::function<bool()>& holds = [] { return false; }) {
        // Gives up after 20,000 waits of a millisecond, about 20 seconds.
        for (int tries = 0; tries < 20'000 && !request.Poll() && !holds(); ++tries) usleep(1000);
    }

    void Reply(HttpRequest& request, std::string_view bytes) {
        // The listener does not block, so accept gives -1 until the polled request has connected.
        if (client_ < 0) PollUntil(request, [this] { return (client_ = accept(listener_, nullptr, nullptr)) >= 0; });
        // MSG_NOSIGNAL makes a closed connection fail this check instead of ending the test
        // program.
        EXPECT_EQ(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client_ = -1;
};
