#include "base/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace glintfall {

struct CommandLine::Parser {
    Parser(const std::string& program, const std::string& description) : app(description, program) {}

    void Add(const std::string& name, auto& value, const std::string& help) {
        last = app.add_option(name, value, help)->capture_default_str();
    }

    CLI::App app;
    CLI::Option* last = nullptr;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<Parser>(program, description)) {
    _parser->app.set_version_flag("--version", program + " " GLINTFALL_VERSION);
}

CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    _parser->Add(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    _parser->Add(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, uint64_t& value, const std::string& help) {
    _parser->Add(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::optional<uint64_t>& value,
                                 const std::string& help) {
    _parser->last = _parser->app.add_option(name, value, help);
    return *this;
}

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _parser->last = _parser->app.add_flag(name, value, help);
    return *this;
}

CommandLine& CommandLine::Required() {
    _parser->last->required();
    return *this;
}

CommandLine& CommandLine::Check(std::function<void(const std::string&)> check) {
    _parser->last->check(CLI::Validator(
        [check = std::move(check)](const std::string& value) {
            try {
                check(value);
                return std::string();
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        },
        ""));
    return *this;
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        _parser->app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return _parser->app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace glintfall
