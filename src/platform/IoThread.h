#pragma once

// Only the sources that speak Asio include this: it costs a unit half a minute to compile.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <memory>
#include <string>
#include <thread>

#include "platform/Network.h"

namespace qv {

/// The thread on which the network's callbacks run. Everything that holds a connection holds it too.
class IoThread {
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& Context() { return io; }

private:
    boost::asio::io_context io{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::thread thread;
};

std::unique_ptr<WebSocket> MakeBeastWebSocket(std::shared_ptr<IoThread> io, std::string url,
                                              WebSocket::Handlers handlers);

}  // namespace qv
