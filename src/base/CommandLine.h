// The options of a program, with --help and --version. It keeps the option library out of every other file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace glintfall {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// What `value` holds is the default. A name without dashes is a positional argument.
    CommandLine& Option(const std::string& name, std::string& value, const std::string& help);
    /// A number is plain decimal digits, within what its type holds: no sign, blank or base prefix.
    CommandLine& Option(const std::string& name, int& value, const std::string& help);
    CommandLine& Option(const std::string& name, uint64_t& value, const std::string& help);
    /// Empty unless the option is given.
    CommandLine& Option(const std::string& name, std::optional<uint64_t>& value, const std::string& help);
    CommandLine& Flag(const std::string& name, bool& value, const std::string& help);
    /// The option added last must be given.
    CommandLine& Required();
    /// The number option added last takes only values from `least` to `most`.
    CommandLine& Range(uint64_t least, uint64_t most);
    /// A value given for the option added last is refused, as a bad argument, if `check` throws for it; the
    /// exception says why. The default is not checked.
    CommandLine& Check(std::function<void(const std::string&)> check);

    /// Parses the arguments, runs `program` and returns the exit status. Bad arguments, and an exception from
    /// the program, give one line on standard error and a status other than 0.
    int Run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
};

}  // namespace glintfall
