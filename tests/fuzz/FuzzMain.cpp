// Runs a fuzz target over its seeds, then over inputs mutated from them by a
// seeded generator: a failure is found again at the next run, and the input
// that failed is written beside the build for a test case.
#include <sys/time.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// fontconfig keeps its caches for the life of the process, as in the tests.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AddSeeds(const std::filesystem::path &path, std::vector<Bytes> &seeds)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::vector<std::filesystem::path> files;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(path, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto &file : files)
            seeds.push_back(ReadFile(file));
    } else if (std::filesystem::is_regular_file(path, error)) {
        seeds.push_back(ReadFile(path));
    } else {
        std::fprintf(stderr, "fuzz: no seed at %s\n", path.c_str());
        std::exit(2);
    }
}

// Numbers that reach the edges of counts, sizes and signs.
const char *const kTokens[] = {"0", "-1", "1", "65535", "65536", "2147483647", "2147483648", "-2147483648",
    "4294967296", "9223372036854775807", "1e309", "nan", "", "..", "\\", "/", "%s%n", "\r", "\r\n", "\xff\xfe",
    "\"", "<", ">", "&", "=", "|"};

void Mutate(Bytes &input, const std::vector<Bytes> &seeds, std::mt19937_64 &random)
{
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int step = 0; step < steps; ++step) {
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 6) {
        case 0:
            if (!input.empty())
                input[at % input.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            if (!input.empty())
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at % input.size()),
                    input.begin() + static_cast<std::ptrdiff_t>(
                                        std::min(input.size(), at % input.size() + 1 + random() % 16)));
            break;
        case 2:
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
            break;
        case 3: {
            // A number in the input is replaced by an edge value.
            const char *token = kTokens[random() % std::size(kTokens)];
            std::size_t begin = at;
            while (begin < input.size() && !(input[begin] >= '0' && input[begin] <= '9'))
                ++begin;
            std::size_t end = begin;
            while (end < input.size() && input[end] >= '0' && input[end] <= '9')
                ++end;
            if (begin >= input.size())
                begin = end = at;
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(begin),
                input.begin() + static_cast<std::ptrdiff_t>(end));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(begin), token, token + std::strlen(token));
            break;
        }
        case 4: {
            // A stretch of the input is repeated, which grows nesting and lists.
            if (input.empty())
                break;
            const std::size_t begin = at % input.size();
            const std::size_t length = std::min<std::size_t>(input.size() - begin, 1 + random() % 256);
            const Bytes stretch(input.begin() + static_cast<std::ptrdiff_t>(begin),
                input.begin() + static_cast<std::ptrdiff_t>(begin + length));
            const int copies = 1 + static_cast<int>(random() % 8);
            for (int copy = 0; copy < copies; ++copy)
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(begin), stretch.begin(), stretch.end());
            break;
        }
        default: {
            // Part of another seed is spliced in.
            const Bytes &other = seeds[random() % seeds.size()];
            if (other.empty())
                break;
            const std::size_t begin = random() % other.size();
            const std::size_t length = std::min<std::size_t>(other.size() - begin, 1 + random() % 512);
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                other.begin() + static_cast<std::ptrdiff_t>(begin),
                other.begin() + static_cast<std::ptrdiff_t>(begin + length));
            break;
        }
        }
    }
    // Inputs stay small enough that a run is quick.
    if (input.size() > (1u << 20))
        input.resize(1u << 20);
}

void Run(const Bytes &input)
{
    // The failing input is on disk before the target runs, so a crash leaves it.
    std::ofstream("fuzz-last-input.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(input.data()), static_cast<std::streamsize>(input.size()));
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

void OnAlarm(int) {}

// A SIGALRM every so many milliseconds, caught without SA_RESTART as
// libFuzzer's -timeout catches its own: a call the target waits in is cut short.
void ArmAlarm(long milliseconds)
{
    struct sigaction action {};
    action.sa_handler = OnAlarm;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    const timeval period {milliseconds / 1000, (milliseconds % 1000) * 1000};
    const itimerval timer {period, period};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    long runs = 2000;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--alarm-ms") == 0 && i + 1 < argc)
            ArmAlarm(std::strtol(argv[++i], nullptr, 10));
        else
            AddSeeds(argv[i], seeds);
    }
    if (seeds.empty())
        seeds.emplace_back();
    for (const Bytes &seed : seeds)
        Run(seed);
    std::mt19937_64 random(20261228);
    for (long run = 0; run < runs; ++run) {
        Bytes input = seeds[static_cast<std::size_t>(run) % seeds.size()];
        Mutate(input, seeds, random);
        Run(input);
    }
    std::remove("fuzz-last-input.bin");
    std::printf("fuzz: %zu seeds and %ld mutated inputs passed\n", seeds.size(), runs);
    return 0;
}
