#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tessarune::server {

/// Serves the server-list document over HTTP on loopback, from a thread of its own.
class ListServer {
public:
    /// Throws `std::runtime_error` when the port (0 for any free one) is in use.
    ListServer(int port, std::string document);
    ~ListServer();

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::string url_;
    std::thread thread_;
};

} // namespace tessarune::server
