#pragma once
// ChildProcesses: runs many independent pieces of work at once, each in a process of its own forked
// from this one, and hands back what each wrote. The game's engine is one per process (the
// singletons, the static events and Engine::Current are process-wide), so a process per battle is
// what lets battles run side by side without sharing anything; the child starts from this
// process's memory, content already loaded, and ends when its piece is done.
//
// Results are handed back in the order of the pieces, whatever order they end in, so what the
// caller makes of them does not depend on how many run at once.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// A piece of work that threw or whose process died; names the piece and what happened.
class ChildFailed : public std::runtime_error {
public:
    ChildFailed(int failedPiece, const std::string& what) : std::runtime_error(what), piece(failedPiece) {}
    int piece;
};

class ChildProcesses {
public:
    /// At most `jobs` (at least 1) processes at once.
    explicit ChildProcesses(int jobs);

    /// Runs `work(i)` for every i from 0 to count - 1, each in a child process, and returns the
    /// texts they returned, by i. `done(n)` runs in this process after each piece, n pieces done.
    /// When a piece throws or its process dies, no further piece starts; those running are waited
    /// for and ChildFailed is thrown for the first that failed.
    std::vector<std::string> Run(int count, const std::function<std::string(int)>& work,
                                 const std::function<void(int)>& done = {}) const;

    /// The number of cores of this machine (at least 1).
    static int Cores();

private:
    int _jobs;
};

}  // namespace app
