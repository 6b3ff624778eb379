#include "outside/muUI/SettingsTransfer.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(SettingsTransfer, SecretsKeysAndIdentityStoresNeverTravelNorDoNamesOutsideTheFolder)
{
    struct Case {
        const char* pszName;
        BOOL bTravels;
    } const cases[] = {
        {"Data\\SysParam.xml", TRUE},
        {"Page/A.mup", TRUE},
        {"Config\\Secrets.dat", FALSE},
        {"Config\\LOGKEY.BIN", FALSE},
        {"tsKOR.keys", FALSE},
        {"Config\\RequestCheck.key", FALSE},
        {"Config\\MUSUsers.dat", FALSE},
        {"ZKTradeUsers.dat", FALSE},
        {"..\\x.xml", FALSE},
        {"a\\..\\..\\x.xml", FALSE},
        {"\\x.xml", FALSE},
        {"C:x.xml", FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTransferableSettingsFile(c.pszName), c.bTravels) << c.pszName;
}

class SettingsTransferDesktop : public CHeadlessDesktop {};

TEST_F(SettingsTransferDesktop, AnExportComesBackInAnotherFolderWithoutTheSecrets)
{
    zultest::CTempFolder from;
    zultest::CTempFolder to;
    fs::create_directories(from.File("Data"));
    fs::create_directories(from.File("Config"));
    std::ofstream(from.File("Data/SysParam.xml")) << "<SysParam/>";
    std::ofstream(from.File("Config/Secrets.dat")) << "secret";
    const CString strTarget = ZulWindowsPath(to.File("user.dsl"));
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        ::SetWindowText(::GetDlgItem(request.hwnd, 0x0480), strTarget);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    ASSERT_TRUE(ShowExportFiles(NULL, ZulWindowsPath(from.Path()), "user.dsl", "ZULKOR"));
    const std::string back = to.File("back");
    ASSERT_TRUE(ShowImportFiles(NULL, strTarget, ZulWindowsPath(back), "ZULKOR"));
    EXPECT_EQ(zultest::ReadAll(back + "/Data/SysParam.xml"), "<SysParam/>");
    EXPECT_FALSE(fs::exists(back + "/Config/Secrets.dat"));
    EXPECT_FALSE(ShowImportFiles(NULL, ZulWindowsPath(to.File("none.dsl")), ZulWindowsPath(back), "ZULKOR"));
}
