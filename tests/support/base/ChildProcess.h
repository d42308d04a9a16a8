// Another program, started without a shell, with pipes to its standard input and output. It dies with this
// process, also when this process is killed, so that no server of a test outlives it holding a port and a
// file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace glintfall {

class ChildProcess {
public:
    /// `environment` holds further "NAME=value" entries. Standard error is written to the file `errors`, or
    /// without one shared with this program. It starts with no signal blocked and the stop signals at their
    /// defaults, whatever this process has. Throws if the program cannot be started.
    explicit ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                          const std::filesystem::path& errors = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    /// The path of one of the programs built beside the tests.
    static std::string Built(std::string_view program);

    int Pid() const { return _pid; }

    void WriteLine(const std::string& line);
    /// Without the line's end; empty once the program has closed its output.
    std::string ReadLine();

    /// Closes its input and waits. The exit status, or 128 plus the signal that ended it.
    int Wait();
    /// The same after asking it to end.
    int Stop();

private:
    int _pid = 0;
    int _status = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};

}  // namespace glintfall
