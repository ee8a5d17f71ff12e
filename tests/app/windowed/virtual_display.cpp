/*
 * Starts Xvfb as a child process and learns through a pipe which display it took. The constructor
 * gives the child the write end, then blocks in ReadDisplayNumber until a full line arrives, the
 * input ends or the time runs out. An empty number becomes an exception, so a constructed object
 * has a name such as ":99".
 */
#include "tests/app/windowed/virtual_display.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace WindowedTest {

namespace {

// Xvfb writes the display number it took, then a newline, once it accepts connections.
constexpr std::chrono::seconds kStartPatience{30};

std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        // The time left is tested first because poll takes a negative timeout as no limit.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return {};
        }
        std::array<char, 16> buffer{};
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0) {
            return {};
        }
        number.append(buffer.data(), static_cast<size_t>(n));
    }
    number.pop_back();
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& log) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("cannot make a pipe for Xvfb");
    }
    // Only the read end closes on exec; Xvfb must inherit the write end to report on it.
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, log);
    // The parent's copy must go before the read: while it is open, an Xvfb that dies early gives
    // no end of file and the wait runs to the deadline.
    close(pipeEnds[1]);
    const std::string number = ReadDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start within " +
                                 std::to_string(kStartPatience.count()) + " s; see " +
                                 log.string());
    }
    name_ = ":" + number;
}

}  // namespace WindowedTest
