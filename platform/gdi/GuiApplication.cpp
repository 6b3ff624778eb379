#include "platform/gdi/GuiApplication.h"

#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GdiFont.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/AsideThread.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string FontsConfigFile()
{
    if (const char* given = std::getenv("ZUL_FONTS_CONF"))
        return given;
    // share/ sits beside resources/ in the source tree and the install alike.
    std::string path = ZulShareFolder() + "/../resources/fonts.conf";
    return access(path.c_str(), R_OK) == 0 ? path : std::string();
}

struct CEarlyMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// The thread that finds the font families: joined by ZulEndFontConfiguration,
// else when the statics end, so that it never ends the process unjoined.
struct CFontFamiliesThread {
    ~CFontFamiliesThread() { Join(); }
    void Join()
    {
        if (thread.joinable())
            thread.join();
    }
    CAsideThread thread;
};

// Both only on the main thread.
bool g_findFontFamilies = false;
CFontFamiliesThread g_fontFamilies;
std::vector<CEarlyMessage> g_earlyMessages;

// Qt ends the process with an abort when its platform does not start, which
// would leave a crash report for what is only a wrong DISPLAY; its own lines
// on the way there speak of reinstalling, so they are held back until the
// platform is up.
void FailedToStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_earlyMessages.push_back({type, context.category != nullptr ? context.category : "", message});
        return;
    }
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (!display || !*display)
        display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "zulKOR: cannot open display %s\n", display);
    else
        std::fprintf(stderr, "zulKOR: %s\n", qPrintable(message));
    std::_Exit(1);
}

// Qt's X11 platform calls exit() once its connection breaks, and the statics
// that exit ends would reach for windows and queues of a display that is gone.
// What is kept on disk is already written as it changes, so the process ends
// here, after the message and the buffered output, without them.
void WhileRunning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_previousHandler(type, context, message);
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fflush(nullptr);
        _exit(1);
    }
}

// The kept glyph ink, then the families: what the first fonts the windows
// make need. Fonts are not measured here: Qt keeps font engines per thread, so
// this thread's would stay resident beside the main thread's own.
void FindFontFamilies()
{
    ZulReadKeptGlyphInk();
    ZulFindFontFamilies();
}

void PassOnEarlyMessages()
{
    for (const CEarlyMessage& early : g_earlyMessages) {
        QMessageLogContext context(nullptr, 0, nullptr, early.category.c_str());
        g_previousHandler(early.type, context, early.text);
    }
    g_earlyMessages.clear();
}

// Once, on the main thread: setenv is not safe beside a thread reading the
// environment.
void PrepareEnvironment()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::string fonts = FontsConfigFile();
        if (!fonts.empty())
            setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if ((!platform || !*platform) && !hasDisplay)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Windows at 96 DPI: no scaling of what we draw.
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    });
}

} // namespace

void ZulStartFontConfiguration()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QGuiApplication::instance())
            return;
        PrepareEnvironment();
        // fontconfig sets itself up once for the process, whichever thread asks
        // first; Qt then finds it ready.
        CAsideThread([] { FcInit(); }).detach();
        g_findFontFamilies = true;
    });
}

void ZulEndFontConfiguration()
{
    g_fontFamilies.Join();
}

void ZulEnsureGuiApplication()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QGuiApplication::instance())
            return;
        PrepareEnvironment();
        static int argc = 1;
        static char name[] = "zulKOR";
        static char* argv[] = {name, nullptr};
        // A widgets application, so that the notification area can hold our icons.
        g_previousHandler = qInstallMessageHandler(FailedToStart);
        new QApplication(argc, argv);
        qInstallMessageHandler(WhileRunning);
        PassOnEarlyMessages();
        // The main thread goes on making its windows meanwhile; a face or
        // fall-backs it reaches first it finds itself.
        if (g_findFontFamilies)
            g_fontFamilies.thread = CAsideThread(FindFontFamilies);
    });
}

bool ZulIsDisplayAttended()
{
    ZulEnsureGuiApplication();
    const char* unattended = std::getenv("ZUL_UNATTENDED");
    if (unattended && *unattended && std::strcmp(unattended, "0") != 0)
        return false;
    QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
