// brokersim: the brokerage test service, run by hand; --help explains it.
#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimRefusals.h"

#include "platform/kernel/Heap.h"
#include "platform/kernel/InstallKey.h"
#include "platform/kernel/MarketZone.h"
#include "platform/kernel/PrivateProfile.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include <pugixml.hpp>

namespace {

// Appends the file's lines to pLines, which is not cleared first. A missing file and one open to
// others end in the same message, so the callers add none of their own for these cases.
bool ReadPrivateLines(const char* path, std::vector<std::string>* pLines)
{
    struct stat info;
    // 077 covers the group's and the others' bits: mode 0600 or 0400 passes, while 0640 leaves 040
    // and is refused.
    if (stat(path, &info) != 0 || (info.st_mode & 077) != 0) {
        std::fprintf(stderr, "brokersim: %s must exist and be readable by its owner only\n", path);
        return false;
    }
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // A file saved with CRLF ends would otherwise leave a carriage return on each key, which
        // makes it a different key.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pLines->push_back(line);
    }
    return true;
}

// Takes the bytes as they are, without changing line ends or character set. It is false when the
// file cannot be opened; an empty file is a success with empty text.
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

// The connector's key file: "KeyLine<n>=", "PasswordKey=" and "CheckSalt=" lines.
struct CConnectorKeys {
    // The size set here is the number of key lines there are: MakeConnectorKeys fills this many,
    // and LoadConnectorKeys takes no index beyond it. A line the file does not name stays empty.
    std::vector<std::string> lines = std::vector<std::string>(32);
    std::string strPasswordKey;
    std::string strCheckSalt;
};

// Draws each character on its own, so one may repeat. The distribution includes both its ends,
// hence the length less one; an empty alphabet must not be passed, as 0 - 1 wraps to a huge
// size_t.
std::string RandomText(std::mt19937_64& random, size_t length, const char* pszAlphabet)
{
    std::uniform_int_distribution<size_t> pick(0, std::strlen(pszAlphabet) - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += pszAlphabet[pick(random)];
    return text;
}

// Fills pKeys and writes the same values to the file, in the form LoadConnectorKeys reads back, so
// that the first run and later ones work with the same keys. The two functions must change
// together: a name spelled differently here would be skipped there without a message.
bool MakeConnectorKeys(const char* path, CConnectorKeys* pKeys)
{
    // Two draws of the device fill the 64-bit seed, one for its upper half and one for its lower.
    std::random_device device;
    std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
    const char* pszAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const char* pszHex = "0123456789abcdef";
    std::string text = "# made by brokersim\n";
    for (size_t i = 0; i < pKeys->lines.size(); ++i) {
        pKeys->lines[i] = RandomText(random, 40, pszAlnum);
        text += "KeyLine" + std::to_string(i) + "=" + pKeys->lines[i] + "\n";
    }
    // Shaped as a GUID: groups of 8, 4, 4, 4 and 12 hex digits, which is 32 digits and four
    // dashes.
    pKeys->strPasswordKey = RandomText(random, 8, pszHex) + "-" + RandomText(random, 4, pszHex) + "-"
        + RandomText(random, 4, pszHex) + "-" + RandomText(random, 4, pszHex) + "-" + RandomText(random, 12, pszHex);
    pKeys->strCheckSalt = RandomText(random, 14, pszAlnum);
    text += "PasswordKey=" + pKeys->strPasswordKey + "\nCheckSalt=" + pKeys->strCheckSalt + "\n";
    // With this mask the file is created as 0600 at once, so there is no moment in which others
    // could open it. The mask belongs to the whole process and is put back as soon as the file is
    // open.
    mode_t oldMask = umask(077);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    umask(oldMask);
    file << text;
    // Closed before the test, because buffered text may reach the disk only now; a full disk shows
    // in the stream's state after this. The chmod then sets the mode even where the mask had no
    // say, as the mask governs creation alone.
    file.close();
    if (!file || chmod(path, 0600) != 0) {
        std::fprintf(stderr, "brokersim: cannot write %s\n", path);
        return false;
    }
    return true;
}

// A missing file is made with random keys, readable by its owner only.
bool LoadConnectorKeys(const char* path, CConnectorKeys* pKeys)
{
    // Only a missing file is made. One that exists but is open to others is refused below and not
    // replaced, so keys the connector already works with are not overwritten.
    if (access(path, F_OK) != 0)
        return MakeConnectorKeys(path, pKeys);
    std::vector<std::string> lines;
    if (!ReadPrivateLines(path, &lines))
        return false;
    for (const std::string& line : lines) {
        // The first equals sign divides the line, so a value may hold more of them:
        // "KeyLine3=ab=c" gives the name KeyLine3 and the value "ab=c". Blank lines, lines
        // starting with # and lines without the sign are passed over, and when a name comes twice
        // the later value stays.
        size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string name = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        if (name.rfind("KeyLine", 0) == 0) {
            // Seven is the length of "KeyLine", so "KeyLine12" gives 12. An index outside 0 to 31
            // is ignored, which keeps the write below inside the vector.
            int nIndex = std::atoi(name.c_str() + 7);
            if (nIndex >= 0 && nIndex < static_cast<int>(pKeys->lines.size()))
                pKeys->lines[static_cast<size_t>(nIndex)] = value;
        } else if (name == "PasswordKey") {
            pKeys->strPasswordKey = value;
        } else if (name == "CheckSalt") {
            pKeys->strCheckSalt = value;
        }
    }
    return true;
}

// The port of the address the connector's settings post orders to: its
// StockServerForTrade, else its StockServer, "http://127.0.0.1:PORT/..."
// (https with TLS); -1 when the file names no such address.
int PortOfSettings(const char* path, bool bTls)
{
    pugi::xml_document document;
    if (!document.load_file(path))
        return -1;
    // A missing element needs no test of its own: pugixml gives an empty node for it, whose child
    // values are empty text, so such a file falls through to the -1 below.
    pugi::xml_node settings = document.child("TSInitData");
    std::string address = settings.child_value("StockServerForTrade");
    if (address.empty())
        address = settings.child_value("StockServer");
    std::string prefix = bTls ? "https://" : "http://";
    size_t colon = prefix.size() + std::strlen("127.0.0.1");
    if (address.compare(0, colon + 1, prefix + "127.0.0.1:") != 0)
        return -1;
    char* pEnd = nullptr;
    long port = std::strtol(address.c_str() + colon + 1, &pEnd, 10);
    if (pEnd == address.c_str() + colon + 1 || (*pEnd != '/' && *pEnd != '\0') || port <= 0 || port > 65535)
        return -1;
    return static_cast<int>(port);
}

// The exit status when the port cannot be had, which scripts/run tells apart.
const int kExitCannotListen = 3;
// The clock stands before the store's last trading day; a terminal started
// now would run its market back past what the store has lived.
const int kExitClockBehindStore = 4;

// Shared by Usage and Help. Nothing ties it to the option loop in main, so a new option has to be
// added in both places, and in the long text of Help.
const char kUsage[] = "usage: brokersim [--port N | --settings FILE] [--print-port] [--tls] [--ca FILE]\n"
                      "                 [--tls-pages N [--tls-pages-ca FILE]]\n"
                      "                 [--keys FILE] [--secrets FILE] [--tskor-keys FILE] [--reply PAGE=FILE]...\n"
                      "                 [--files FOLDER] [--book FILE] [--store FILE]\n"
                      "                 [--clock START,SPEED | --market-ini FILE [--market-day FILE]]\n";

// Writes to stderr, as stdout is kept for what scripts read: the port or the base address. The 2
// is returned by main as the exit status of a bad option.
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
               "  --port N            listen on 127.0.0.1:N; 0, the default, takes a free port\n"
               "  --settings FILE     listen on the port of the address that the connector's\n"
               "                      settings FILE (Config/SimBroker.xml) post orders to:\n"
               "                      StockServerForTrade, else StockServer, which must be\n"
               "                      http://127.0.0.1:PORT/ (https with --tls)\n"
               "  --print-port        print the port it would listen on and exit\n"
               "  --tls               serve HTTPS, signed by a certificate authority made for\n"
               "                      this run\n"
               "  --ca FILE           with --tls: write that CA's certificate (PEM) to FILE,\n"
               "                      for the connector to trust\n"
               "  --tls-pages N       also serve the same pages over HTTPS on 127.0.0.1:N,\n"
               "                      signed by a certificate authority made for this run\n"
               "  --tls-pages-ca FILE with --tls-pages: write that CA's certificate (PEM) to\n"
               "                      FILE, for the terminal's page windows to trust\n"
               "  --keys FILE         the 32 M1 key lines; FILE readable by its owner only\n"
               "  --secrets FILE      the password GUID and the token salt, on two lines;\n"
               "                      FILE readable by its owner only\n"
               "  --tskor-keys FILE   the key lines, password GUID and token salt from the\n"
               "                      connector's key file; a missing FILE is made with\n"
               "                      random keys, readable by its owner only; and the check\n"
               "                      key of the terminal's web launch values from\n"
               "                      RequestCheck.key beside it, made when missing\n"
               "  --reply PAGE=FILE   answer PAGE (\"eOrder.aspx\") with the Big5 text of FILE;\n"
               "                      may be given again for other pages\n"
               "  --files FOLDER      serve GET /files/NAME from FOLDER (with byte ranges);\n"
               "                      by default share/brokersim/files of the install\n"
               "  --book FILE         new accounts start from this book: a holding a line,\n"
               "                      SYMBOL cash|margin|short|odd SHARES\n"
               "  --store FILE        keep the accounts, orders, fills and holdings in the\n"
               "                      SQLite FILE, written before each answer, and start from\n"
               "                      what it holds\n"
               "  --clock START,SPEED the market's clock starts at START (yyyymmddhhmm,\n"
               "                      Taipei time) and runs SPEED virtual seconds a real\n"
               "                      one (0 stands still); the wall clock by default\n"
               "  --market-ini FILE   the clock the terminal's market keeps by the [SimMarket]\n"
               "                      section of its mu.ini FILE (by default the wall clock in\n"
               "                      session, else from the latest session's open)\n"
               "                      and the script of its refusals by its [App] Lang\n"
               "                      (2 simplified, else traditional Chinese)\n"
               "  --market-day FILE   with --market-ini: the terminal's state file of the day;\n"
               "                      a start on the day it names resumes at the market time\n"
               "                      it had reached\n"
               "  --help              print this and exit\n"
               "\n"
               "It ends with status 3 when it cannot listen on the port, 2 for a bad\n"
               "option and 1 for any other failure.\n"
               "\n"
               "The securities and futures order pages without --reply are answered by an\n"
               "order desk: orders numbered and kept per account, orders no brokerage\n"
               "takes refused with its own codes (E21 to E25, E28 to E30: a side, order\n"
               "type or trade type it does not know; E32: a batch over 1000 rows), changes\n"
               "and cancels of kept orders. As a brokerage does, it keeps but refuses a\n"
               "limit outside the day's limits (E26) or off the symbol's tick grid (E31)\n"
               "and a cash sell (order type 0) of more shares than held and not yet\n"
               "offered (E27); other sales are taken as they come. Every refusal carries\n"
               "its Chinese text. It acts only for the accounts a request proves by its\n"
               "enciphered password (u4) or its time-stamped token (t0, t1); others are\n"
               "refused (E401), and so is a batch row naming another account (E403).\n"
               "An order of a\n"
               "symbol the simulated market lists fills whole in its session: at the last\n"
               "trade when it is marketable on arrival (market orders always are), else at\n"
               "its limit once the market trades at or through it, seen at each request.\n"
               "Without --reply, eRtPosition.aspx answers the\n"
               "account's holdings and efPosition.aspx its futures and options positions: a\n"
               "new account starts from --book or a fixed book (2330.TW, 2317.TW with odd\n"
               "shares, 2454.TW on margin, 2882.TW short, 6588.TW of the emerging board) and\n"
               "the near FITX long 2, the near\n"
               "FIMTX short 1, a near TXO call long 3 and a spread long 1 of the near FITX\n"
               "against the next month, priced at the previous close;\n"
               "fills move it. efMatch.aspx lists the day's futures and options fills,\n"
               "efHisMatch.aspx those of a span of days (p0, p1: from and to dates),\n"
               "efClosedPosition.aspx the positions closing fills closed (p0, p1: from and\n"
               "to dates) and eQuota.aspx a symbol's margin and short quota (p0; empty:\n"
               "each stock the account holds).\n"
               "eQueryHisOrder.aspx lists a securities account's orders of a span of days\n"
               "(p0, p1) and eHisMatch.aspx its fills (p0, p1; the named query's p1, p2).\n"
               "eUnGains.aspx lists its open positions with their cost, average price\n"
               "and value (p0: a symbol, empty for all).\n"
               "eRtTrans.aspx lists the day's deals with their fee, tax and settlement\n"
               "(p2: a symbol), eTrans.aspx those of a span of days (p0, p1, p2),\n"
               "eCreditAll.aspx the account's credit figures and positions and\n"
               "ePositionList.aspx the entries behind them (p0: a symbol).\n"
               "efQueryTrade.aspx answers the futures account's day (orders with their\n"
               "actions, fills, positions and their totals), efQueryHisOrder.aspx its\n"
               "orders of a span of days (p0, p1), efIOrderSet.aspx and efIQuery.aspx its\n"
               "conditional orders, sent as futures orders once the market trades through\n"
               "their trigger, and a ledger its equity, margin and transaction statements\n"
               "and its withdrawals (efWithdrawApply.aspx: p0 currency, p1 amount, p2 bank\n"
               "number, p3 bank account; efWithdrawCancel.aspx: p0 the application).\n",
        stdout);
    return 0;
}

} // namespace

// Reads the options from left to right, settles the clock and then the port, opens the doors and
// sleeps until a signal. Keys, books, replies and the store are handed to sim as they are met,
// while ports, CA paths and market files are only noted and used after the loop, since they depend
// on one another and may come in any order.
int main(int argc, char** argv)
{
    // Memory of a megabyte or more is a map of its own, given back when freed:
    // left to itself, the allocator raises that threshold past the first big
    // body it frees and keeps the next ones in its per-thread arenas.
    ZulSetHeapMappedFrom(1024 * 1024);
    // The brokerage keeps the market's hours: a token's stamp is read in the
    // zone the terminal writes it in.
    ZulUseMarketZone();
    CBrokerSim sim;
    // Set before the options are read, so that --book can put its own book in place of this one.
    sim.Book().SetStartingBook(CBrokerSimBook::ServiceBook());
    sim.SetTradingChecks(true);
    sim.SetAccountBinding(true);
    bool bTls = false;
    // 0 asks for a free port; GetBaseUrl tells later which one it became.
    int nPort = 0;
    const char* settingsPath = nullptr;
    bool bPrintPort = false;
    const char* caPath = nullptr;
    // -1 means no second door. The code after the loop tests for a value above 0, so this must not
    // start as a valid port.
    int nPagesPort = -1;
    const char* pagesCaPath = nullptr;
    const char* marketIni = nullptr;
    const char* marketDay = "";
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last matches none of its branches and ends in
        // Usage at the bottom. Where there is a value, argv[++i] steps over it, so it is not read
        // as an option itself, even if it starts with dashes.
        bool bHasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return Help();
        } else if (std::strcmp(argv[i], "--port") == 0 && bHasValue) {
            char* pEnd = nullptr;
            long value = std::strtol(argv[++i], &pEnd, 10);
            // pEnd must stand at the end of the text, so "80x" is refused rather than read as 80.
            // 0 is allowed here, unlike for --tls-pages.
            if (*pEnd != '\0' || value < 0 || value > 65535)
                return Usage();
            nPort = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--settings") == 0 && bHasValue) {
            settingsPath = argv[++i];
        } else if (std::strcmp(argv[i], "--print-port") == 0) {
            bPrintPort = true;
        } else if (std::strcmp(argv[i], "--tskor-keys") == 0 && bHasValue) {
            // One file gives what --keys and --secrets give in two, through the same two setters.
            CConnectorKeys keys;
            if (!LoadConnectorKeys(argv[++i], &keys))
                return 1;
            sim.SetKeyLines(keys.lines);
            sim.SetAccountSecrets(keys.strPasswordKey, keys.strCheckSalt);
            // The check key of the terminal's launch values lies beside it, in the program folder.
            const std::string path = argv[i];
            std::string launchKey;
            // The folder is the path up to and including its last slash: "conf/keys.txt" gives
            // "conf/". Without a slash rfind returns npos, npos + 1 wraps to 0 and the folder is
            // empty, so the key file is looked for in the current directory.
            if (!ZulInstallKeyText(path.substr(0, path.rfind('/') + 1) + kZulRequestCheckKeyFile,
                    kZulRequestCheckKeyBytes, &launchKey)) {
                std::fprintf(
                    stderr, "brokersim: cannot read or make %s beside %s\n", kZulRequestCheckKeyFile, argv[i]);
                return 1;
            }
            sim.SetLaunchKey(launchKey);
        } else if (std::strcmp(argv[i], "--files") == 0 && bHasValue) {
            sim.Files().SetFolder(argv[++i]);
        } else if (std::strcmp(argv[i], "--tls") == 0) {
            bTls = true;
        } else if (std::strcmp(argv[i], "--ca") == 0 && bHasValue) {
            caPath = argv[++i];
        } else if (std::strcmp(argv[i], "--tls-pages") == 0 && bHasValue) {
            char* pEnd = nullptr;
            long value = std::strtol(argv[++i], &pEnd, 10);
            // 0 is refused, as the second door has to be on a port the caller knows and a value
            // above 0 is what marks it as wanted.
            if (*pEnd != '\0' || value <= 0 || value > 65535)
                return Usage();
            nPagesPort = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--tls-pages-ca") == 0 && bHasValue) {
            pagesCaPath = argv[++i];
        } else if (std::strcmp(argv[i], "--keys") == 0 && bHasValue) {
            std::vector<std::string> lines;
            if (!ReadPrivateLines(argv[++i], &lines))
                return 1;
            sim.SetKeyLines(lines);
        } else if (std::strcmp(argv[i], "--secrets") == 0 && bHasValue) {
            std::vector<std::string> lines;
            // The order of the lines counts: the password GUID first, the token salt second.
            // Further lines are ignored.
            if (!ReadPrivateLines(argv[++i], &lines) || lines.size() < 2)
                return 1;
            sim.SetAccountSecrets(lines[0], lines[1]);
        } else if (std::strcmp(argv[i], "--book") == 0 && bHasValue) {
            std::string text;
            std::string error;
            CBrokerSimBook::Holdings book;
            // When the file cannot be read ReadBook is not called, so error is still empty and the
            // message names just the path; otherwise it also carries ReadBook's reason.
            if (!ReadFile(argv[++i], &text) || !CBrokerSimBook::ReadBook(text, &book, &error)) {
                std::fprintf(stderr, "brokersim: cannot read the book %s %s\n", argv[i], error.c_str());
                return 1;
            }
            sim.Book().SetStartingBook(book);
        } else if (std::strcmp(argv[i], "--clock") == 0 && bHasValue) {
            LONGLONG nStart = 0;
            double dSpeed = 0;
            // Ends with 2 as Usage does, but with a message of its own that shows the form wanted
            // and the text that was given.
            if (!CBrokerSimMarket::ParseClock(argv[++i], &nStart, &dSpeed)) {
                std::fprintf(stderr, "brokersim: --clock wants yyyymmddhhmm,SPEED, not %s\n", argv[i]);
                return 2;
            }
            sim.Market().SetClock(nStart, dSpeed);
        } else if (std::strcmp(argv[i], "--market-ini") == 0 && bHasValue) {
            marketIni = argv[++i];
        } else if (std::strcmp(argv[i], "--market-day") == 0 && bHasValue) {
            marketDay = argv[++i];
        } else if (std::strcmp(argv[i], "--store") == 0 && bHasValue) {
            std::string error;
            // The store is taken at its turn in the loop, whereas the clock may still change with
            // a later option. That is why the two are compared only after the loop, in
            // KeepTimeForward.
            if (!sim.SetStore(argv[++i], &error)) {
                std::fprintf(stderr, "brokersim: cannot keep the state in %s: %s\n", argv[i], error.c_str());
                return 1;
            }
        } else if (std::strcmp(argv[i], "--reply") == 0 && bHasValue) {
            std::string option = argv[++i];
            size_t equals = option.find('=');
            std::string text;
            // Splits at the first equals sign, so the file's name may hold one:
            // "eOrder.aspx=a=b.xml" answers eOrder.aspx with the file a=b.xml. The file is read
            // once, here, so a later change to it does not show until a restart.
            if (equals == std::string::npos || !ReadFile(option.substr(equals + 1), &text)) {
                std::fprintf(stderr, "brokersim: cannot read the reply %s\n", option.c_str());
                return 1;
            }
            sim.SetReply(option.substr(0, equals), CBrokerSimReply::Xml(text));
        } else {
            return Usage();
        }
    }

    // Waits for the end of the loop because --market-day may stand before or after --market-ini.
    // It has to come before KeepTimeForward, which needs the clock the service will really run
    // with. Without --market-ini the day's file is not used.
    if (marketIni != nullptr && !sim.Market().ReadClockSetting(marketIni, marketDay)) {
        std::fprintf(stderr, "brokersim: cannot take the market's clock from %s\n", marketIni);
        return 1;
    }
    // A clock behind the store ends the start here, before a port is opened, and with a status of
    // its own so that a script can tell it from other failures.
    if (std::string error; !sim.KeepTimeForward(&error)) {
        std::fprintf(stderr, "brokersim: %s\n", error.c_str());
        return kExitClockBehindStore;
    }
    // A missing Lang reads as 0, the default passed here. Without --market-ini the script is left
    // as it was.
    if (marketIni != nullptr)
        BrokerSimSetScript(BrokerSimScriptOfLang(static_cast<int>(::GetPrivateProfileInt("App", "Lang", 0, marketIni))));
    // The assignment inside the condition lets --settings win over --port wherever the two stand:
    // with "--settings FILE --port 5000" the port comes from FILE. A file without a usable address
    // ends the run instead of falling back to --port.
    if (settingsPath != nullptr && (nPort = PortOfSettings(settingsPath, bTls)) < 0) {
        std::fprintf(stderr, "brokersim: %s names no %s://127.0.0.1:PORT/ address for the service\n", settingsPath,
            bTls ? "https" : "http");
        return 1;
    }
    // Answers before anything listens, so a script can ask for the port while another service
    // holds it. It prints 0 when neither --port nor --settings fixed one.
    if (bPrintPort) {
        std::printf("%d\n", nPort);
        return 0;
    }

    // Blocked before Start, because a new thread inherits the mask of the one that makes it;
    // blocked later, a service thread could take the signal and its default action would end the
    // process without Stop. sigwait needs them blocked too. A signal that comes during the start
    // stays pending until sigwait takes it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Each connection held, served or waiting, holds a descriptor: as many as the system lets it have.
    rlimit files {};
    // Raises the soft limit to the hard one, but to no more than 1 << 20 = 1048576: a soft limit
    // of 1024 under a hard one of 524288 becomes 524288, and under an unlimited one 1048576. A
    // limit already that high is left alone. If the call fails, the service runs on with the limit
    // it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < std::min<rlim_t>(files.rlim_max, 1 << 20)) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 1 << 20);
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (!sim.Start(bTls ? CBrokerSim::TlsTrusted : CBrokerSim::TlsOff, nPort)) {
        std::fprintf(stderr, "brokersim: cannot listen on 127.0.0.1:%d; another program may hold the port\n", nPort);
        return kExitCannotListen;
    }
    // Comes after Start because the CA is made anew when the TLS service starts, so a file from an
    // earlier run does not fit this one. Without --tls the option has no effect.
    if (caPath != nullptr && bTls && !sim.WriteCaPem(caPath)) {
        std::fprintf(stderr, "brokersim: cannot write %s\n", caPath);
        return 1;
    }
    // Without the second door the service still answers; only its https pages are missing.
    if (nPagesPort > 0 && !sim.StartTlsPages(nPagesPort)) {
        std::fprintf(stderr, "brokersim: cannot listen on 127.0.0.1:%d for the https pages\n", nPagesPort);
        // Back to "no second door", so that the CA file below is not written for a door that did
        // not open.
        nPagesPort = -1;
    }
    if (pagesCaPath != nullptr && nPagesPort > 0 && !sim.WriteTlsPagesCaPem(pagesCaPath)) {
        std::fprintf(stderr, "brokersim: cannot write %s\n", pagesCaPath);
        return 1;
    }
    // Printed once the port is open and the CA files are written, so a script that waits for this
    // line can connect straight away. The flush is needed because stdout to a pipe is held in a
    // buffer, and the process now sleeps without filling it.
    std::printf("%s\n", sim.GetBaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    // Which of the two signals came makes no difference. Taking it here rather than in a handler
    // lets Stop run as ordinary code, free to take locks and wait for threads, which a signal
    // handler may not do.
    sigwait(&signals, &signal);
    sim.Stop();
    return 0;
}
