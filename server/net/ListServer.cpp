/*
 * Serves one fixed document over HTTP from a background thread. The constructor binds the port,
 * works out the address and returns only once the thread is listening, so the address can be used
 * straight away. The destructor stops the server and then joins the thread.
 */
#include "server/net/ListServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace tessarune::server {

namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char PATH[] = "/serverlist.xml";

// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

ListServer::ListServer(int port, std::string document) : http_(std::make_unique<httplib::Server>())
{
    http_->new_task_queue = [] { return new httplib::ThreadPool(2); };
    // Has to be set before binding, when the socket is created.
    http_->set_socket_options(reuseAddressOnly);
    // One request for each connection, so that an idle client does not hold on to one of the two
    // worker threads.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    http_->Get(PATH, [document = std::move(document)](const httplib::Request&, httplib::Response& response) {
        response.set_content(document, "text/xml; charset=utf-8");
    });

    // Both ways end in the port that was bound, or a negative number on failure: port 0 yields the
    // one the system picked, 8780 yields 8780 or -1.
    const int bound = port == 0                             ? http_->bind_to_any_port(LOOPBACK)
                      : http_->bind_to_port(LOOPBACK, port) ? port
                                                            : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}: it is in use", port));
    url_ = fmt::format("http://{}:{}{}", LOOPBACK, bound, PATH);

    // Stopping has no effect until the thread is listening.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running())
        std::this_thread::yield();
}

ListServer::~ListServer()
{
    http_->stop();
    thread_.join();
}

} // namespace tessarune::server
