/*
 * Runs the configured program once per token, with pipes as its input and output, and blocks the
 * calling thread until there is a verdict. It writes the token, reads a bounded answer, waits for
 * the exit and only then parses the first line. One steady-clock deadline is shared by the reading
 * and the wait for the exit. Failures along the way come back as nullopt, the same as a refused
 * token.
 */
#include "service/CommandSocialVerifier.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace service {

namespace {

// Checked before each read of up to 256 bytes, so the collected answer can reach 768 bytes before
// reading stops.
constexpr std::size_t kMaxAnswer = 512;

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    // Rounds down, so less than a full millisecond counts as expired. The result is never
    // negative, since poll would take a negative timeout as waiting forever.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Writes to the program's input with SIGPIPE held back on this thread only: a program that exits
// without reading gives EPIPE here, never a signal to the whole process.
void writeQuietly(int fd, const std::string& data) {
    sigset_t pipe;
    sigset_t old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    [[maybe_unused]] const auto written = ::write(fd, data.data(), data.size());
    const timespec none{0, 0};
    // A SIGPIPE raised by the write is still pending on this thread. It must be consumed before
    // the old mask returns, or it would be delivered then. The zero timeout makes the call return
    // at once when nothing is pending.
    while (sigtimedwait(&pipe, nullptr, &none) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

struct Pipe {
    int fd[2] = {-1, -1};
    // Close-on-exec leaves the child only the copies made on descriptors 0 and 1. If it also
    // inherited the write end of its own input, it would never see end of file there.
    bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void close(int end) {
        if (fd[end] >= 0)
            ::close(fd[end]);
        // Marks the end as closed, so the destructor cannot close a number that another thread has
        // since been given.
        fd[end] = -1;
    }
    ~Pipe() {
        close(0);
        close(1);
    }
};

} // namespace

CommandSocialVerifier::CommandSocialVerifier(std::string program, int timeoutMs)
    : program_(std::move(program)), timeoutMs_(timeoutMs) {}

std::optional<SocialVerifier::Identity> CommandSocialVerifier::verify(const std::string& token) {
    Pipe in;
    Pipe out;
    if (!in.open() || !out.open())
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    // The child starts with default signal handling, whatever the service has set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>(program_.c_str()), nullptr};
    pid_t pid = -1;
    // The program is started directly by its path, with no shell and no PATH search.
    const int rc = posix_spawn(&pid, program_.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        return std::nullopt;
    // The child has its own copies now. While this process held the output's write end, read would
    // never report end of file.
    in.close(0);
    out.close(1);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    writeQuietly(in.fd[1], token + "\n");
    // Gives the program end of file, so one that reads its whole input can go on.
    in.close(1);

    // Read until the program closes its output, answers too much or the deadline passes.
    std::string answer;
    while (msLeft(deadline) > 0 && answer.size() <= kMaxAnswer) {
        pollfd p{out.fd[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, msLeft(deadline));
        // A signal cut the wait short; the loop retries with the time that is left.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buf[256];
        const auto n = ::read(out.fd[0], buf, sizeof buf);
        if (n <= 0)
            break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    out.close(0);
    // The deadline covers the exit too: a program that closed its output and lingers is killed.
    int status = 0;
    bool exited = false;
    for (;;) {
        // Polls without blocking, since a plain waitpid could outlast the deadline.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            exited = true;
            break;
        }
        if (done < 0 && errno != EINTR)
            break;
        if (msLeft(deadline) <= 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, msLeft(deadline))));
    }
    // SIGKILL cannot be caught, and the blocking waitpid then reaps the child so that no zombie
    // stays behind.
    if (!exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto nl = answer.find('\n');
    if (nl != std::string::npos)
        answer.resize(nl);
    // Splits at the first space only: "42 Ann Lee" gives id "42" and name "Ann Lee". An empty id
    // or an empty name is refused.
    const auto space = answer.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 >= answer.size())
        return std::nullopt;
    return Identity{answer.substr(0, space), answer.substr(space + 1)};
}

} // namespace service
