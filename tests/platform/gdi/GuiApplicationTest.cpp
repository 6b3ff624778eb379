#include "platform/gdi/GuiApplication.h"

#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// args: the file that takes standard error.
ZUL_TEST_CHILD(badDisplay)
{
    int fd = ::open(args.at(0).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    // No X server listens there.
    setenv("DISPLAY", ":64999", 1);
    ZulEnsureGuiApplication();
    return 0;
}

namespace {

// A wrong DISPLAY is the user's mistake, not a crash: no abort, no report.
TEST(GuiApplicationTest, ADisplayThatCannotBeOpenedEndsWithStatusOne)
{
    zultest::CTempFolder folder;
    std::string errors = folder.File("stderr.txt");
    EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("badDisplay", {errors})), 1);
    std::ifstream file(errors);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("zulKOR: cannot open display :64999"), std::string::npos) << text.str();
}

} // namespace
