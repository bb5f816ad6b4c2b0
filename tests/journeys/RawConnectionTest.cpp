#include "tools/drive/RawConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tessarune {
namespace {

using namespace std::chrono_literals;

/// A listener on a free port of this machine whose queue holds one connection that it has not taken.
class FullListener {
public:
    FullListener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), size);
        ::listen(socket_, 0);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
    ~FullListener() { ::close(socket_); }

    int port() const { return port_; }
    /// Takes the oldest connection waiting, and leaves room for the next.
    void take() { ::close(::accept(socket_, nullptr, nullptr)); }

private:
    int socket_;
    int port_ = 0;
};

/// While it lives, SIGALRM comes once after `delay`, and interrupts what the process waits in, as a
/// fuzzer's timer does.
class AlarmAfter {
public:
    explicit AlarmAfter(std::chrono::microseconds delay)
    {
        struct sigaction interrupting {};
        interrupting.sa_handler = [](int) {};
        ::sigemptyset(&interrupting.sa_mask);
        ::sigaction(SIGALRM, &interrupting, &before_);
        itimerval once{};
        once.it_value.tv_usec = static_cast<suseconds_t>(delay.count());
        ::setitimer(ITIMER_REAL, &once, nullptr);
    }
    AlarmAfter(const AlarmAfter&) = delete;
    AlarmAfter& operator=(const AlarmAfter&) = delete;
    ~AlarmAfter()
    {
        const itimerval off{};
        ::setitimer(ITIMER_REAL, &off, nullptr);
        ::sigaction(SIGALRM, &before_, nullptr);
    }

private:
    struct sigaction before_ {};
};

// A connect goes on after a signal has interrupted it: the check after each of the client fuzzer's inputs
// connects while libFuzzer's timer interrupts the process every second. The listener's full queue holds the
// second connect back until the first has been taken and its handshake is sent again, and the alarm comes
// meanwhile.
TEST(RawConnection, AConnectThatASignalInterruptsGetsThrough)
{
    FullListener listener;
    const drive::RawConnection first(listener.port());
    std::thread taker([&listener] {
        std::this_thread::sleep_for(200ms);
        listener.take();
    });
    {
        const AlarmAfter alarm(50ms);
        EXPECT_NO_THROW(drive::RawConnection second(listener.port()));
    }
    taker.join();
}

} // namespace
} // namespace tessarune
