// brokersim: the brokerage test service, run by hand; --help explains it.
#include "tests/brokersim/BrokerSim.h"

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Appends to pLines without clearing it and keeps empty lines, so an entry's index is its line's
// position in the file; --secrets relies on that for its two lines.
bool ReadPrivateLines(const char* path, std::vector<std::string>* pLines)
{
    struct stat info;
    // The mask 077 covers the group's and others' permission bits: mode 0600 passes, while 0640
    // leaves 040 and is refused.
    if (stat(path, &info) != 0 || (info.st_mode & 077) != 0) {
        std::fprintf(stderr, "brokersim: %s must exist and be readable by its owner only\n", path);
        return false;
    }
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // getline() removes only the '\n', so a file with CRLF line ends would otherwise carry a
        // '\r' into the key or secret.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pLines->push_back(line);
    }
    return true;
}

// Reads the bytes unchanged, with no line-end conversion. pText is left alone when the file cannot
// be opened.
bool ReadFile(const std::string& path, std::string* pText)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    *pText = text.str();
    return true;
}

const char kUsage[] = "usage: brokersim [--tls] [--ca FILE] [--keys FILE] [--secrets FILE] [--reply PAGE=FILE]...\n";

// Status 2 marks a wrong command line, apart from the 1 that main() returns when a file or the
// start fails.
int Usage()
{
    std::fputs(kUsage, stderr);
    std::fputs("Try 'brokersim --help'.\n", stderr);
    return 2;
}

int Help()
{
    std::fputs(kUsage, stdout);
    std::fputs("\n"
               "The brokerage web service for trying the connector by hand: its pages over\n"
               "loopback HTTP, with gzip and M1 both ways. It prints its base address\n"
               "(http://127.0.0.1:PORT/ts/, https with --tls) and runs until SIGINT or SIGTERM.\n"
               "\n"
               "  --tls               serve HTTPS, signed by a certificate authority made for\n"
               "                      this run\n"
               "  --ca FILE           with --tls: write that CA's certificate (PEM) to FILE,\n"
               "                      for the connector to trust\n"
               "  --keys FILE         the 32 M1 key lines; FILE readable by its owner only\n"
               "  --secrets FILE      the password GUID and the token salt, on two lines;\n"
               "                      FILE readable by its owner only\n"
               "  --reply PAGE=FILE   answer PAGE (\"eOrder.aspx\") with the Big5 text of FILE;\n"
               "                      may be given again for other pages\n"
               "  --help              print this and exit\n"
               "\n"
               "The securities and futures order pages without --reply are answered by an\n"
               "order desk: orders numbered and kept per account, changes and cancels of\n"
               "kept orders; nothing fills.\n",
        stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CBrokerSim sim;
    bool bTls = false;
    const char* caPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails its branch's bHasValue test and falls
        // through to Usage().
        bool bHasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return Help();
        } else if (std::strcmp(argv[i], "--tls") == 0) {
            bTls = true;
        } else if (std::strcmp(argv[i], "--ca") == 0 && bHasValue) {
            caPath = argv[++i];
        } else if (std::strcmp(argv[i], "--keys") == 0 && bHasValue) {
            std::vector<std::string> lines;
            if (!ReadPrivateLines(argv[++i], &lines))
                return 1;
            sim.SetKeyLines(lines);
        } else if (std::strcmp(argv[i], "--secrets") == 0 && bHasValue) {
            std::vector<std::string> lines;
            // Both lines are indexed below, so fewer than two end the run; lines after the second
            // are ignored.
            if (!ReadPrivateLines(argv[++i], &lines) || lines.size() < 2)
                return 1;
            sim.SetAccountSecrets(lines[0], lines[1]);
        } else if (std::strcmp(argv[i], "--reply") == 0 && bHasValue) {
            std::string option = argv[++i];
            // Split at the first '=', so the file's path may hold more of them:
            // "eOrder.aspx=/tmp/a=b.xml" gives the page eOrder.aspx and the file /tmp/a=b.xml.
            size_t equals = option.find('=');
            std::string text;
            if (equals == std::string::npos || !ReadFile(option.substr(equals + 1), &text)) {
                std::fprintf(stderr, "brokersim: cannot read the reply %s\n", option.c_str());
                return 1;
            }
            sim.SetReply(option.substr(0, equals), CBrokerSimReply::Xml(text));
        } else {
            return Usage();
        }
    }

    // Blocked before Start() because new threads inherit the mask. A signal that comes while the
    // service starts stays pending until sigwait() takes it, instead of killing the process.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (!sim.Start(bTls ? CBrokerSim::TlsTrusted : CBrokerSim::TlsOff)) {
        std::fprintf(stderr, "brokersim: cannot start\n");
        return 1;
    }
    // Written before the address is printed, so a script that waits for the address line finds the
    // certificate in place. Without --tls the path is ignored.
    if (caPath != nullptr && bTls && !sim.WriteCaPem(caPath)) {
        std::fprintf(stderr, "brokersim: cannot write %s\n", caPath);
        return 1;
    }
    std::printf("%s\n", sim.GetBaseUrl().c_str());
    // Into a pipe stdout is fully buffered, and sigwait() would hold the address back until the
    // process ends.
    std::fflush(stdout);
    int signal = 0;
    // Takes the blocked signal as a plain return value; no handler runs, so Stop() is called from
    // ordinary code.
    sigwait(&signals, &signal);
    sim.Stop();
    return 0;
}
