/*
 * Runs a started frame manager through its list of applications: loading it from the registry,
 * starting an entry, asking for help, and building menus and controls from it. A test fills the
 * list through AddRecord or a registry key, then sends the manager the window message a menu or
 * toolbar would send. The effect is read from the message boxes the responder catches or from the
 * controls left in a popup. Records are keyed from 1900, and their help items take the IDs from
 * 1800 in the same order.
 */
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/FileUtil.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Registry.h"
#include "platform/kit.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/ModalResponder.h"
#include "servers/AppList.h"
#include "servers/ServerModules.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class FrameMgrAppsTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        CFrameMgrDesktop::SetUp();
        zultest::InstallAppWindowCalls();
    }
    // A record of the manager's list; its program is a file that is no
    // program, so that starting it fails.
    CAppRecord* AddRecord(int nKey, LPCTSTR pszName, BOOL bExists = TRUE)
    {
        // All records share this one file, written again on each call. It exists even for a record
        // added with bExists FALSE, so that only the flag tells the two kinds apart.
        const std::string strFile = ZulNativePath(GetAppPath(NULL)) + "/notaprogram.txt";
        std::ofstream(strFile) << "text";
        auto* pRecord = new CAppRecord;
        pRecord->m_nKey = nKey;
        pRecord->m_strName = pszName;
        pRecord->m_strAppID = pszName;
        pRecord->m_strExecutable = strFile.c_str();
        pRecord->m_bExists = bExists;
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(m_pMgr->GetAppList()->Add(nKey, pRecord));
        return pRecord;
    }
    // Sends the command and gives the texts of the modal requests it raised, in order. SendMessage
    // returns only when the handler is through, so the vector is complete by then; an empty one
    // means that nothing was asked or told.
    std::vector<CString> Command(UINT nID)
    {
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        });
        m_pMgr->SendMessage(WM_COMMAND, nID);
        return boxes;
    }
};

// The list is the program's own AppList key, read afresh.
TEST_F(FrameMgrAppsTest, LoadingTheListReplacesWhatItHeld)
{
    // No key has been written yet, so the load has nothing to take in and says FALSE.
    EXPECT_FALSE(m_pMgr->LoadAppList(FALSE));
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::LoadAppLanguage(1);
    zultest::LoadAppVersionInfo();
    AddRecord(1900, "STALE");
    CString strKey;
    strKey.Format("Software\\%s\\%s\\AppList\\fresh", (LPCTSTR)GetAppContext()->GetRegCompanyName(),
        (LPCTSTR)GetAppContext()->GetRegProductName());
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, strKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
        ERROR_SUCCESS);
    // Copied before the load, which drops the STALE record. The size written with the value counts
    // the closing null, as REG_SZ data should.
    const CString strExe = m_pMgr->GetAppList()->FindByID("STALE")->m_strExecutable;
    ::RegSetValueEx(hKey, "Executable", 0, REG_SZ, reinterpret_cast<const BYTE*>(strExe.GetString()),
        static_cast<DWORD>(strExe.GetLength() + 1));
    ::RegCloseKey(hKey);

    ASSERT_TRUE(m_pMgr->LoadAppList(FALSE));
    EXPECT_EQ(m_pMgr->GetAppList()->FindByID("STALE"), nullptr);
    // The key was created as "fresh": the lookup must find it whatever the case.
    ASSERT_NE(m_pMgr->GetAppList()->FindByID("FRESH"), nullptr);
    // Numbering starts over with the load: 1900 was STALE's key and now belongs to the first entry
    // read.
    EXPECT_EQ(m_pMgr->GetAppList()->FindByID("FRESH")->m_nKey, 1900);
}

TEST_F(FrameMgrAppsTest, AnApplicationThatDoesNotStartIsToldWithItsName)
{
    AddRecord(1900, "Alpha");
    AddRecord(1901, "Beta", FALSE);
    CString strAlpha;
    strAlpha.Format(LoadResString(37171), "Alpha");
    EXPECT_EQ(Command(1900), std::vector<CString>{strAlpha});
    // Commands of missing or unusable applications are disabled.
    EXPECT_TRUE(Command(1901).empty());
    // 1901 has a record marked as not existing, 1905 has no record at all; both end without a box.
    EXPECT_TRUE(Command(1905).empty());
}

// An application whose login service gives no help address, like one not
// listed, has the program's help, which tells what it misses: the item never
// does nothing.
TEST_F(FrameMgrAppsTest, HelpWithoutAnApplicationOrItsAddressIsTheProgramHelp)
{
    AddRecord(1900, "Alpha");
    // The program help is there in session.
    SetServerConnState(2);
    CMessageSpy spy(m_hWndMgr);
    std::vector<std::vector<CString>> boxes;
    // 1800 is the help item of Alpha, the only record, which was given no login service; 1801 has
    // no record behind it.
    for (const UINT nID : {1800u, 1801u})
        boxes.push_back(Command(nID));
    // Put back before the checks, since a failing ASSERT leaves the test and would keep the state
    // at 2.
    SetServerConnState(0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_EQ(boxes[i].size(), 1u) << i;
        EXPECT_NE(boxes[i][0].Find("zulKOR.chm"), -1) << boxes[i][0].GetString();
    }
    // Two commands sent by the test and one program help command for each make four.
    EXPECT_EQ(spy.Count(WM_COMMAND), 4) << "each command, then the program help";
}

// The help item of a menu gives way to one help item per application, in
// list order, with its icon and place; without applications it stays.
TEST_F(FrameMgrAppsTest, TheMenusListTheApplications)
{
    CXTPPopupBar* pAlone = CXTPPopupBar::CreatePopupBar(NULL);
    pAlone->GetControls()->Add(xtpControlButton, ID_ZUL_PROGRAMHELP);
    m_pMgr->SendMessage(WM_XTP_INITCOMMANDSPOPUP, 0, reinterpret_cast<LPARAM>(pAlone));
    ASSERT_EQ(pAlone->GetControlCount(), 1);
    EXPECT_EQ(pAlone->GetControl(0)->GetID(), ID_ZUL_PROGRAMHELP);
    pAlone->InternalRelease();

    AddRecord(1900, "Alpha");
    AddRecord(1901, "Beta", FALSE);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(NULL);
    pPopup->GetControls()->Add(xtpControlButton, 100);
    CXTPControl* pHelp = pPopup->GetControls()->Add(xtpControlButton, ID_ZUL_PROGRAMHELP);
    pHelp->SetCaption("Help");
    // A number used nowhere else here, so that finding it on an application's item shows that it
    // was taken over from the replaced one.
    pHelp->SetIconId(4711);
    pPopup->GetControls()->Add(xtpControlButton, 200);
    m_pMgr->SendMessage(WM_XTP_INITCOMMANDSPOPUP, 0, reinterpret_cast<LPARAM>(pPopup));
    // Three controls less the help item plus two applications make four. Beta gets its help item
    // although it is marked as not existing; the neighbours 100 and 200 show that the place is
    // kept.
    ASSERT_EQ(pPopup->GetControlCount(), 4);
    const int ids[] = {100, 1800, 1801, 200};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pPopup->GetControl(i)->GetID(), ids[i]) << i;
    EXPECT_EQ(pPopup->GetControl(1)->GetCaption(), "Help Alpha");
    EXPECT_EQ(pPopup->GetControl(2)->GetCaption(), "Help Beta");
    EXPECT_EQ(pPopup->GetControl(2)->GetIconId(), 4711);
    pPopup->InternalRelease();

    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = 1900;
    cs.strCaption = "Apps";
    ASSERT_TRUE(m_pMgr->SendMessage(WM_XTP_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&cs)));
    auto* pControl = DYNAMIC_DOWNCAST(CXTPControlPopup, cs.pControl);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->GetCaption(), "Apps");
    CXTPCommandBar* pBar = pControl->GetCommandBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_FALSE(pBar->IsCustomizable());
    // Unlike the help items, the popup of applications leaves Beta out, so one control remains of
    // two records.
    ASSERT_EQ(pBar->GetControlCount(), 1);
    EXPECT_EQ(pBar->GetControl(0)->GetID(), 1900);
    EXPECT_EQ(pBar->GetControl(0)->GetCaption(), "Alpha");
    // The control was never put into a bar, so the test has to delete it.
    delete pControl;
    cs.nID = 1901;
    // Still points to the control just deleted; cleared so that the second request starts without
    // one. The manager answers for 1900 but not for 1901, though a record has that key.
    cs.pControl = nullptr;
    EXPECT_FALSE(m_pMgr->SendMessage(WM_XTP_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&cs)));
}

} // namespace
