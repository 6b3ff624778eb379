// The journey's desktop: the program and the brokerage run as processes on a
// virtual X server with openbox, free ports, and the ink a text leaves on the screen.
#pragma once

#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {


namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char kProgram[] = ZUL_JOURNEY_PROGRAM;
const char kArtifacts[] = ZUL_JOURNEY_ARTIFACTS;
const char kShare[] = ZUL_JOURNEY_SHARE;
const char kBrokerSim[] = ZUL_JOURNEY_BROKERSIM;
const char kScreenSize[] = "1280x900x24";
const int kScreenWidth = 1280;
const int kScreenHeight = 900;
// What the program's own environment may not take from the test's.
const char* const kDropped[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZUL_HOME", "XDG_RUNTIME_DIR",
    "ZUL_UNATTENDED", "DBUS_SESSION_BUS_ADDRESS"};

bool OnPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + tool).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

// The test's environment without the names dropped, with EXTRA added in
// place of what the test's holds of their names.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = NameOf(text);
        bool dropped = false;
        for (const char* drop : kDropped)
            dropped = dropped || name == drop;
        for (const std::string& added : extra)
            dropped = dropped || name == NameOf(added);
        if (!dropped)
            env.push_back(text);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Starts ARGV with ENV, its output into LOG; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> vars;
    for (const std::string& var : env)
        vars.push_back(const_cast<char*>(var.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The exit status (128 + the signal for a killed process), or -1 when it
// still runs after TIMEOUT.
int WaitForExit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        if (done < 0 || std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(50ms);
    }
}

void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    if (WaitForExit(pid, 5s) < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

std::string Quoted(const std::string& arg)
{
    std::string out = "'";
    for (char ch : arg)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A loopback port no one listens on now; 0 when none was found.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool Listens(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool bListens = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bListens;
}

// The hour ZUL_CLOCK moved the clock to, as a folder's name; empty when it
// is not moved.
std::string MovedHour()
{
    const char* pszClock = std::getenv("ZUL_CLOCK");
    std::string hour = pszClock != nullptr ? pszClock : "";
    hour = hour.substr(0, hour.find('@'));
    std::replace(hour.begin(), hour.end(), ':', '-');
    return hour.empty() ? hour : "at-" + hour;
}

// Where the journey's market stands still: a Monday at 09:30, Taipei time.
const LONG kStandingDate = 20241216;
const int kStandingMinute = 9 * 60 + 30;

// What the program's market, seed 1 as the shipped address gives, has traded
// of CODE by the standing time: the texts its quote cells should read.
struct CTradedSoFar {
    std::string price;
    std::string lastVolume;
    std::string totalVolume;
    std::string time;
};

// The program's market, seed 1 as the shipped address gives, on the standing
// date, and CODE's day in it; Day() is nullptr (and the test fails) when the
// code does not trade then.
class CStandingMarket {
public:
    explicit CStandingMarket(const char* code)
    {
        std::string error;
        if (!m_universe.LoadDefault(&error)) {
            ADD_FAILURE() << error;
            return;
        }
        m_market = std::make_unique<CSimMarket>(m_universe, 1, kStandingDate);
        m_nSymbol = m_market->Find(code);
        if (m_nSymbol >= 0)
            m_day = m_market->GetDay(m_nSymbol, kStandingDate);
        if (m_day == nullptr)
            ADD_FAILURE() << code << " does not trade on " << kStandingDate;
    }

    const CSimDay* Day() const { return m_day.get(); }
    const CSimInstrument& Instrument() const { return m_market->GetInstrument(m_nSymbol); }
    CSimMarket& Market() { return *m_market; }
    int Symbol() const { return m_nSymbol; }

    // A price as a quote cell writes it.
    std::string Price(LONGLONG nPrice) const
    {
        const int nDecimals = Instrument().m_nDecimals;
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", nDecimals, static_cast<double>(nPrice) / std::pow(10.0, nDecimals));
        return text;
    }

private:
    CSimUniverse m_universe;
    std::unique_ptr<CSimMarket> m_market;
    int m_nSymbol = -1;
    std::shared_ptr<const CSimDay> m_day;
};

const LONGLONG kStandingUtcMillis = SimUtcMillis(kStandingDate, kStandingMinute * 60000LL);

CTradedSoFar TradedSoFar(const char* code)
{
    CTradedSoFar traded;
    const CStandingMarket market(code);
    if (market.Day() == nullptr)
        return traded;
    LONGLONG nTotal = 0;
    const CSimTick* pLast = nullptr;
    for (const CSimTick& tick : market.Day()->m_ticks) {
        if (tick.m_nTime > kStandingUtcMillis)
            break;
        nTotal += tick.m_nVolume;
        pLast = &tick;
    }
    if (pLast == nullptr) {
        ADD_FAILURE() << code << " has not traded by the standing time";
        return traded;
    }
    traded.price = market.Price(pLast->m_nPrice);
    traded.lastVolume = std::to_string(pLast->m_nVolume);
    traded.totalVolume = std::to_string(nTotal);
    const LONGLONG nSecond = SimLocalMillisOfDay(pLast->m_nTime) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(nSecond / 3600),
        static_cast<int>(nSecond / 60 % 60), static_cast<int>(nSecond % 60));
    traded.time = text;
    return traded;
}

// The reference price of CODE on the standing date, as a quote cell writes
// it, and the listed code it stands for (a continuous name finds its month).
std::pair<std::string, std::string> ReferenceOf(const char* code)
{
    const CStandingMarket market(code);
    if (market.Day() == nullptr)
        return {};
    return {market.Price(market.Day()->m_daily.m_nRef), market.Instrument().m_strCode.GetString()};
}

// The pixels TEXT covers in FONT, drawn without antialiasing as the program
// draws, cut to its ink.
struct CTextInk {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
};

CTextInk InkOf(const QString& text, QFont font)
{
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    QImage canvas(font.pixelSize() * (text.size() + 2), font.pixelSize() * 3, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(font.pixelSize(), font.pixelSize() * 2), text);
    }
    int left = canvas.width();
    int top = canvas.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    CTextInk mask;
    if (right < 0)
        return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            mask.ink.push_back(canvas.pixel(x, y) != qRgb(0, 0, 0));
    return mask;
}

// Whether IMAGE holds MASK in one solid colour with none of that colour
// around it inside the mask's box.
bool Holds(const QImage& image, const CTextInk& mask)
{
    if (mask.width == 0 || mask.width > image.width() || mask.height > image.height())
        return false;
    std::size_t first = 0;
    while (!mask.ink[first])
        ++first;
    const int firstX = static_cast<int>(first) % mask.width;
    const int firstY = static_cast<int>(first) / mask.width;
    for (int y = 0; y + mask.height <= image.height(); ++y) {
        for (int x = 0; x + mask.width <= image.width(); ++x) {
            const QRgb colour = image.pixel(x + firstX, y + firstY);
            bool bSame = true;
            for (int my = 0; bSame && my < mask.height; ++my)
                for (int mx = 0; bSame && mx < mask.width; ++mx)
                    bSame = (image.pixel(x + mx, y + my) == colour) == mask.ink[my * mask.width + mx];
            if (bSame)
                return true;
        }
    }
    return false;
}

// Whether IMAGE shows TEXT in the figures' face (Arial, as the font manager
// gives) at one of the sizes and weights a quote cell takes.
bool ShowsFigure(const QImage& image, const std::string& text)
{
    for (int nPixels = 8; nPixels <= 24; ++nPixels) {
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(nPixels);
            font.setWeight(weight);
            if (Holds(image, InkOf(QString::fromStdString(text), font)))
                return true;
        }
    }
    return false;
}

struct CArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A virtual X server on a display of its own and openbox on it.
class CVirtualScreen {
public:
    ~CVirtualScreen()
    {
        Stop(m_wm);
        Stop(m_server);
    }

    // Empty on success, else what failed.
    std::string Start(const std::string& logFolder)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return "no pipe";
        // The server picks a free display and names it on the pipe once it takes clients.
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", kScreenSize, "-nolisten",
                             "tcp"},
            ChildEnvironment({}), logFolder + "/xvfb.log");
        ::close(fds[1]);
        std::string number;
        char ch = 0;
        while (m_server > 0 && ::read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        ::close(fds[0]);
        if (number.empty())
            return "Xvfb did not start: " + ReadFile(logFolder + "/xvfb.log");
        m_display = ":" + number;
        m_wm = Spawn({"openbox"}, ChildEnvironment({"DISPLAY=" + m_display}), logFolder + "/openbox.log");
        return m_wm > 0 ? std::string() : "openbox did not start";
    }

    const std::string& Display() const { return m_display; }

private:
    pid_t m_server = -1;
    pid_t m_wm = -1;
    std::string m_display;
};

} // namespace
