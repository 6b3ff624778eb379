#include "platform/gdi/GuiApplication.h"

#include "platform/kernel/AppPaths.h"

#include <QApplication>

#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

std::string FontsConfigFile()
{
    if (const char* given = std::getenv("ZUL_FONTS_CONF"))
        return given;
    // share/ sits beside resources/ in the source tree and the install alike.
    std::string path = ZulShareFolder() + "/../resources/fonts.conf";
    return access(path.c_str(), R_OK) == 0 ? path : std::string();
}

} // namespace

void ZulEnsureGuiApplication()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QGuiApplication::instance())
            return;
        std::string fonts = FontsConfigFile();
        if (!fonts.empty())
            setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if ((!platform || !*platform) && !hasDisplay)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Windows at 96 DPI: no scaling of what we draw.
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        static int argc = 1;
        static char name[] = "zulKOR";
        static char* argv[] = {name, nullptr};
        // A widgets application, so that the notification area can hold our icons.
        new QApplication(argc, argv);
    });
}
