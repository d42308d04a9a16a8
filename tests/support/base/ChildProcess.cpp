#include "support/base/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (!errors.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    }
    const int error = posix_spawnp(&_pid, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                   Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (error != 0) {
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
