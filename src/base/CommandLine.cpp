/*
 * Wraps CLI11 so that a program can declare its options in a chain and run with their values. Each
 * Option or Flag call records itself as the last one added, and Required, Range and Check then act
 * on that one, so they must follow the option they are for. Run parses the arguments, fills the
 * caller's variables, and calls the program only if parsing succeeded. Those variables are bound
 * by reference and must live until then.
 */
#include "base/CommandLine.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace glintfall {
namespace {

/// What a numeric option takes. `Range` narrows it.
struct Bounds {
    // Both ends are allowed values.
    uint64_t least = 0;
    uint64_t most = 0;
};

/// Plain decimal digits and nothing else: no sign, blank, base prefix or exponent, which readers of numbers
/// take in ways that surprise (a leading 0 as octal, -1 as the largest number).
uint64_t ReadNumber(const std::string& text, const Bounds& bounds) {
    uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // A number too large for 64 bits is reported through the error, and text that ends early, such
    // as "12x", through the stop position.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (!digitsOnly || error != std::errc() || stop != end || number < bounds.least || number > bounds.most) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a whole number from {} to {}", text, bounds.least, bounds.most));
    }
    return number;
}

/// A validator that refuses a value for which `check` throws, with the exception's text.
CLI::Validator Refusing(std::function<void(const std::string&)> check) {
    // To CLI11 an empty result means that the value is accepted, and any other text is the reason
    // for refusing it.
    return CLI::Validator(
        [check = std::move(check)](const std::string& value) {
            try {
                check(value);
                return std::string();
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        },
        "");
}

}  // namespace

struct CommandLine::Parser {
    // CLI11 takes the description first and the name second.
    Parser(const std::string& program, const std::string& description) : app(description, program) {}

    void Add(const std::string& name, std::string& value, const std::string& help) {
        // The default in the help is what the variable holds at this moment, so it must be set
        // before the option is added.
        last = app.add_option(name, value, help)->capture_default_str();
        // A text option has no bounds, and clearing them makes a following Range throw instead of
        // changing an earlier number option.
        lastBounds.reset();
    }

    /// Reads the number itself, as CLI11's own reading is loose.
    template <typename Number>
    void AddNumber(const std::string& name, const std::function<void(Number)>& store,
                   const std::string& help) {
        // The bounds are shared by both lambdas and lastBounds, so a Range that comes later still
        // narrows what they test. They start at 0 to the largest value of the type, 2147483647 for
        // a 32-bit int.
        auto bounds = std::make_shared<Bounds>(Bounds{0, std::numeric_limits<Number>::max()});
        last = app.add_option_function<std::string>(
            name,
            [store, bounds](const std::string& text) {
                // The cast loses nothing, as the upper bound cannot exceed what the type holds.
                store(static_cast<Number>(ReadNumber(text, *bounds)));
            },
            help);
        // CLI11 sees a text option here, so the help has to be told that a number is expected.
        last->type_name(std::is_signed_v<Number> ? "INT" : "UINT");
        // Before any `Check`, so that those see only numbers.
        last->check(Refusing([bounds](const std::string& text) { ReadNumber(text, *bounds); }));
        lastBounds = std::move(bounds);
    }

    CLI::App app;
    CLI::Option* last = nullptr;
    /// Those of the option added last, if it is a number.
    std::shared_ptr<Bounds> lastBounds;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<Parser>(program, description)) {
    // The version macro must be a string literal, as it is joined to the blank before it at
    // compile time.
    _parser->app.set_version_flag("--version", program + " " GLINTFALL_VERSION);
}

// Defined here because destroying the parser needs the complete Parser type.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    _parser->Add(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    _parser->AddNumber<int>(name, [&value](int number) { value = number; }, help);
    // The option stores through a function, so CLI11 has no variable to read the default from and
    // gets it as text.
    _parser->last->default_str(std::to_string(value));
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, uint64_t& value, const std::string& help) {
    _parser->AddNumber<uint64_t>(name, [&value](uint64_t number) { value = number; }, help);
    _parser->last->default_str(std::to_string(value));
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::optional<uint64_t>& value,
                                 const std::string& help) {
    // No default is given: the value stays as it was unless the option is used, so an empty one
    // can be told from a given 0.
    _parser->AddNumber<uint64_t>(name, [&value](uint64_t number) { value = number; }, help);
    return *this;
}

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _parser->last = _parser->app.add_flag(name, value, help);
    _parser->lastBounds.reset();
    return *this;
}

CommandLine& CommandLine::Required() {
    _parser->last->required();
    return *this;
}

CommandLine& CommandLine::Range(uint64_t least, uint64_t most) {
    // Misuse by the program throws while the options are declared, before any argument is read.
    // For a 32-bit int, an upper end of 3000000000 is refused here, which keeps the cast in
    // AddNumber exact.
    if (!_parser->lastBounds || least > most || most > _parser->lastBounds->most) {
        throw std::logic_error("A range is for a number option, within what its type holds");
    }
    *_parser->lastBounds = {least, most};
    return *this;
}

CommandLine& CommandLine::Check(std::function<void(const std::string&)> check) {
    // The check refuses a value by throwing, and the exception's text becomes the reason that the
    // user sees.
    _parser->last->check(Refusing(std::move(check)));
    return *this;
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        _parser->app.parse(argc, argv);
        // The program runs inside the try, so an exception that leaves it is also printed and
        // becomes a failure code.
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests arrive as exceptions too. They must be caught before
        // std::exception, which is their base, or they would count as failures.
        return _parser->app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace glintfall
