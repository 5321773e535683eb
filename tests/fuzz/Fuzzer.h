#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

/// A small seeded mutation fuzzer. A program calls Fuzz::Run from main and is started as `fuzz-x [RUNS [SEED]]`.
/// The input that crashes, hangs, throws or fails a check is written to standard error.
namespace Fuzz {

struct Target
{
    std::string Name;
    /// Well-formed inputs, text or binary, that the mutations start from. At least one.
    std::vector<std::string> Seeds;
    /// Fragments worth inserting: keywords, separators, extreme numbers.
    std::vector<std::string> Tokens;
    std::function<void(const std::string&)> Read;
    /// The number of inputs tried when the command line gives none.
    long ShortRuns = 2000;
};

/// Ends the run as a finding unless the condition holds.
inline void Check(bool condition, const char* expectation)
{
    if (condition)
        return;
    std::fprintf(stderr, "expected: %s\n", expectation);
    std::abort();
}

class Mutator
{
public:
    Mutator(const Target& target, unsigned seed) : _target(target), _random(seed) {}

    std::string Next()
    {
        std::string input = Pick(_target.Seeds);
        for (std::size_t count = 1 + Below(1 + Below(MaxMutations)); count > 0; --count)
            Mutate(input);
        return input;
    }

private:
    static constexpr std::size_t MaxMutations = 8;
    static constexpr std::size_t MaxSpan = 12;
    static constexpr std::size_t MaxRepeats = 64;

    enum class Mutation
    {
        RandomByte,
        KnownByte,
        FlipBit,
        Erase,
        Truncate,
        Repeat,
        Splice,
        InsertToken,
        OverwriteWithToken,
        Count
    };

    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : _random() % limit; }

    std::string Pick(const std::vector<std::string>& texts) { return texts.empty() ? "" : texts[Below(texts.size())]; }

    std::string PieceOfSeed(std::size_t length)
    {
        const std::string seed = Pick(_target.Seeds);
        return seed.substr(Below(seed.size()), length);
    }

    void Mutate(std::string& input)
    {
        const std::size_t at = Below(input.size() + 1);
        const std::size_t span = 1 + Below(MaxSpan);
        const std::string token = Pick(_target.Tokens);
        switch (static_cast<Mutation>(Below(static_cast<std::size_t>(Mutation::Count)))) {
        case Mutation::RandomByte:
            input.replace(at, 1, 1, static_cast<char>(_random()));
            break;
        case Mutation::KnownByte:
            input.replace(at, 1, PieceOfSeed(1));
            break;
        case Mutation::FlipBit:
            if (at < input.size())
                input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case Mutation::Erase:
            input.erase(at, span);
            break;
        case Mutation::Truncate:
            input.resize(at);
            break;
        case Mutation::Repeat:
            for (std::size_t count = Below(MaxRepeats); count > 0; --count)
                input.insert(at, input.substr(at, span));
            break;
        case Mutation::Splice:
            input.insert(at, PieceOfSeed(span));
            break;
        case Mutation::InsertToken:
            input.insert(at, token);
            break;
        default:
            input.replace(at, token.size(), token);
        }
    }

    const Target& _target;
    std::mt19937 _random;
};

namespace Detail {

constexpr unsigned HangSeconds = 30;

inline std::string_view CurrentInput;

/// Runs as a signal handler, so it neither allocates nor uses streams.
inline void ReportInput(int signal)
{
    const auto put = [](std::string_view text) { return write(STDERR_FILENO, text.data(), text.size()); };
    put(signal == SIGALRM ? "\ninput that hangs: \"" : "\nfailing input: \"");
    for (const unsigned char byte : CurrentInput) {
        const auto digit = [byte](int shift) { return static_cast<char>('0' + (byte >> shift & 7)); };
        const char plain = static_cast<char>(byte);
        const char octal[] = {'\\', digit(6), digit(3), digit(0)};
        const bool isPlain = byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
        put(isPlain ? std::string_view(&plain, 1) : std::string_view(octal, sizeof octal));
    }
    put("\"\n");
    _exit(EXIT_FAILURE);
}

inline void Try(const Target& target, const std::string& input)
{
    CurrentInput = input;
    alarm(HangSeconds);
    target.Read(input);
    alarm(0);
    CurrentInput = {};
}

} // namespace Detail

inline int Run(int argc, char** argv, const std::vector<Target>& targets)
{
    for (const int signal : {SIGABRT, SIGALRM, SIGILL})
        std::signal(signal, Detail::ReportInput);
#ifndef __SANITIZE_ADDRESS__
    for (const int signal : {SIGSEGV, SIGFPE})
        std::signal(signal, Detail::ReportInput);
#endif

    const auto seed = static_cast<unsigned>(argc > 2 ? std::atol(argv[2]) : 1);
    for (const Target& target : targets) {
        const long runs = argc > 1 ? std::atol(argv[1]) : target.ShortRuns;
        for (const std::string& input : target.Seeds)
            Detail::Try(target, input);
        Mutator mutator(target, seed);
        for (long run = 0; run < runs; ++run)
            Detail::Try(target, mutator.Next());
        std::printf("%s: %ld inputs, nothing found\n", target.Name.c_str(), runs);
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

} // namespace Fuzz

// The sanitizers read these at start-up. Ending by abort lets the handler above name the input.
extern "C" [[gnu::used]] inline const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" [[gnu::used]] inline const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}
