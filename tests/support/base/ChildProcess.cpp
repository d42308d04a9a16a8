#include "support/base/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <queue>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"

namespace glintfall {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// The file that a program named without a folder is started from, found on the PATH as a shell would.
std::string ProgramFile(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return program;
    }
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : Split(path ? path : "/usr/bin:/bin", ":")) {
        const std::filesystem::path file = std::filesystem::path(folder) / program;
        if (::access(file.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(file)) {
            return file;
        }
    }
    throw std::system_error(ENOENT, std::generic_category(), program);
}

/// Starts the children from one thread that lasts as long as this process. The system sends a child its
/// parent-death signal when the thread that started it ends, not the process, and tests start programs from
/// threads that end soon after.
class Starter {
public:
    static Starter& Get() {
        // Never destroyed, since its thread must outlive every child.
        static Starter* const starter = new Starter;
        return *starter;
    }

    int Start(std::function<int()> start) {
        std::packaged_task<int()> task(std::move(start));
        std::future<int> started = task.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _tasks.push(std::move(task));
        }
        _queued.notify_one();
        return started.get();
    }

private:
    Starter() { std::thread(&Starter::Run, this).detach(); }

    void Run() {
        while (true) {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [this] { return !_tasks.empty(); });
            std::packaged_task<int()> task = std::move(_tasks.front());
            _tasks.pop();
            lock.unlock();
            task();
        }
    }

    std::mutex _mutex;
    std::condition_variable _queued;
    std::queue<std::packaged_task<int()>> _tasks;
};

/// Makes `from` the descriptor `to`, kept open across exec. Safe between fork and exec.
bool MoveTo(int from, int to) {
    return from == to ? ::fcntl(to, F_SETFD, 0) == 0 : ::dup2(from, to) == to;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment,
                           const std::filesystem::path& errors) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view inherited = *entry;
        const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
        if (std::ranges::none_of(environment,
                                 [name](const auto& given) { return given.starts_with(name); })) {
            environment.emplace_back(inherited);
        }
    }
    const std::string program = ProgramFile(arguments[0]);
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> environmentPointers = Pointers(environment);
    int input[2];
    int output[2];
    // The child writes why it could not start the program here; exec closes it otherwise.
    int failure[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(failure, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    const pid_t parent = getpid();
    _pid = Starter::Get().Start([&] {
        const pid_t child = fork();
        if (child != 0) {
            return child > 0 ? child : -errno;
        }
        // From here to exec, only calls that are safe in the child of a process with threads. The child dies
        // with this process, also when it is killed; should this process have died before the child asked
        // for that, the child ends at once.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
            _exit(127);
        }
        // No signal blocked and the stop signals at their defaults, whatever this process was started with
        // (under nohup, say).
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        struct sigaction byDefault{};
        byDefault.sa_handler = SIG_DFL;
        for (const int stop : {SIGHUP, SIGINT, SIGTERM}) {
            sigaction(stop, &byDefault, nullptr);
        }
        const int errorFile =
            errors.empty()
                ? STDERR_FILENO
                : ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (MoveTo(input[0], STDIN_FILENO) && MoveTo(output[1], STDOUT_FILENO) && errorFile >= 0 &&
            MoveTo(errorFile, STDERR_FILENO)) {
            execve(program.c_str(), argumentPointers.data(), environmentPointers.data());
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(failure[1], &error, sizeof error);
        _exit(127);
    });
    close(input[0]);
    close(output[1]);
    close(failure[1]);
    int error = _pid < 0 ? -_pid : 0;
    if (_pid > 0) {
        ssize_t count = 0;
        while ((count = ::read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        if (count == sizeof error) {
            waitpid(_pid, nullptr, 0);
        }
    }
    close(failure[0]);
    if (error != 0) {
        close(input[1]);
        close(output[0]);
        _pid = 0;
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
}

std::string ChildProcess::Built(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), _input);
    std::fflush(_input);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) {
        line += static_cast<char>(c);
    }
    return line;
}

int ChildProcess::Wait() {
    constexpr int SignalBase = 128;
    if (_pid != 0) {
        std::fclose(_input);
        waitpid(std::exchange(_pid, 0), &_status, 0);
        std::fclose(_output);
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : SignalBase + WTERMSIG(_status);
}

int ChildProcess::Stop() {
    if (_pid != 0) {
        kill(_pid, SIGTERM);
    }
    return Wait();
}

}  // namespace glintfall
