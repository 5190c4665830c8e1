#include "service/CommandSocialVerifier.h"

#include <chrono>
#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace service {

namespace {
constexpr std::size_t kMaxAnswer = 512;
} // namespace

CommandSocialVerifier::CommandSocialVerifier(std::string program, int timeoutMs)
    : program_(std::move(program)), timeoutMs_(timeoutMs) {}

std::optional<SocialVerifier::Identity> CommandSocialVerifier::verify(const std::string& token) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0)
        return std::nullopt;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(program_.c_str(), program_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    const std::string line = token + "\n";
    std::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const auto written = ::write(in[1], line.data(), line.size());
    ::close(in[1]);

    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buf[256];
        const auto n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        answer.append(buf, static_cast<std::size_t>(n));
        if (answer.size() > kMaxAnswer)
            break;
    }
    ::close(out[0]);
    if (timedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto nl = answer.find('\n');
    if (nl != std::string::npos)
        answer.resize(nl);
    const auto space = answer.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 >= answer.size())
        return std::nullopt;
    return Identity{answer.substr(0, space), answer.substr(space + 1)};
}

} // namespace service
