/*
 * Runs CXTBrowseDialog modally on a headless desktop, accepted once and cancelled once. The
 * fixture makes a Logs/Old folder under a temporary root, and a responder in each test decides how
 * DoModal ends before the path is read back from the same object.
 */
#include "platform/kit/XTBrowseDialog.h"

#include "platform/controls/ButtonControl.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class XTBrowseDialogTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("Logs/Old"));
        m_root = ZulWindowsPath(m_folder.Path());
    }

    zultest::CTempFolder m_folder;
    CString m_root;
};

} // namespace

// The dialog opens at the folder set and gives back the one chosen, also
// when the object was copied after it was set up.
TEST_F(XTBrowseDialogTest, OkGivesTheFolderItOpenedAt)
{
    CXTBrowseDialog setUp;
    setUp.SetTitle("選擇記錄檔資料夾");
    // The path is given in lower case while the folder on disk is Logs/Old, so the expected
    // "\\Logs\\Old" shows that the result takes the disk's spelling and not the string passed in.
    setUp.SetSelPath(m_root + "\\logs\\old");
    CXTBrowseDialog dlg = setUp;
    CScopedModalResponder responder([](const CModalRequest& request, INT_PTR*) {
        SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelPath(), m_root + "\\Logs\\Old");
}

TEST_F(XTBrowseDialogTest, CancelKeepsThePathAsItWas)
{
    CXTBrowseDialog dlg;
    dlg.SetSelPath(m_root);
    CScopedModalResponder responder([](const CModalRequest&, INT_PTR* pResult) {
        *pResult = IDCANCEL;
        return true;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetSelPath(), m_root);
}
