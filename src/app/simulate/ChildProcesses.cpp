#include "app/simulate/ChildProcesses.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <thread>

#include <fmt/format.h>

namespace app {

namespace {

/// A running piece: its process, the read end of its pipe and what has come through it so far.
struct Running {
    int piece = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string text;
};

void WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the parent is gone: nobody is left to tell
        written += static_cast<size_t>(n);
    }
}

/// In the child: runs the piece, writes its text (or the reason it failed) and ends the process
/// without running this process's exit handlers, which belong to the parent.
[[noreturn]] void RunChild(int piece, int fd, const std::function<std::string(int)>& work) {
    int code = 0;
    std::string text;
    try {
        text = work(piece);
    } catch (const std::exception& e) {
        text = e.what();
        code = 1;
    } catch (...) {
        text = "an unknown error";
        code = 1;
    }
    WriteAll(fd, text);
    close(fd);
    _exit(code);
}

Running Start(int piece, const std::function<std::string(int)>& work) {
    int fds[2];
    if (pipe(fds) != 0) throw ChildFailed(piece, fmt::format("cannot open a pipe: {}", std::strerror(errno)));
    // Whatever this process has buffered would otherwise be written by the child too.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        close(fds[0]);
        close(fds[1]);
        throw ChildFailed(piece, fmt::format("cannot start a process: {}", std::strerror(error)));
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(piece, fds[1], work);
    }
    close(fds[1]);
    return Running{piece, pid, fds[0], {}};
}

/// Waits for the ended child's status; returns the reason it failed, if it did.
std::optional<std::string> Reap(const Running& child) {
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0) {
        if (errno != EINTR) return fmt::format("its process could not be waited for: {}", std::strerror(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (WIFEXITED(status)) return child.text.empty() ? fmt::format("its process exited with {}", WEXITSTATUS(status)) : child.text;
    if (WIFSIGNALED(status))
        return fmt::format("its process was stopped by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return std::string("its process ended abnormally");
}

}  // namespace

ChildProcesses::ChildProcesses(int jobs) : _jobs(jobs < 1 ? 1 : jobs) {}

int ChildProcesses::Cores() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

std::vector<std::string> ChildProcesses::Run(int count, const std::function<std::string(int)>& work,
                                             const std::function<void(int)>& done) const {
    std::vector<std::string> results(static_cast<size_t>(count < 0 ? 0 : count));
    std::vector<Running> running;
    std::optional<ChildFailed> failure;
    int next = 0, finished = 0;
    while (true) {
        while (!failure && next < count && static_cast<int>(running.size()) < _jobs) {
            try {
                running.push_back(Start(next, work));
            } catch (const ChildFailed& e) {
                failure = e;
            }
            ++next;
        }
        if (running.empty()) break;

        std::vector<pollfd> fds;
        for (const Running& child : running) fds.push_back({child.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw ChildFailed(running.front().piece, fmt::format("cannot wait for the processes: {}", std::strerror(errno)));
        }
        for (size_t i = fds.size(); i-- > 0;) {
            if (fds[i].revents == 0) continue;
            Running& child = running[i];
            char buffer[4096];
            const ssize_t n = read(child.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                child.text.append(buffer, static_cast<size_t>(n));
                continue;
            }
            // The end of the pipe: the child has written all it will.
            close(child.fd);
            if (std::optional<std::string> reason = Reap(child)) {
                if (!failure) failure = ChildFailed(child.piece, *reason);
            } else {
                results[static_cast<size_t>(child.piece)] = std::move(child.text);
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            ++finished;
            if (done) done(finished);
        }
    }
    if (failure) throw *failure;
    return results;
}

}  // namespace app
