/*
 * Drives the popups the frame manager shows for messages and warnings, and the warning strip in a
 * main window's corner. ShowMessage and Warn fill the CPopupInfo the manager holds and call its
 * Show methods; the tests then find the popup's items by ID or caption, and Click sends the
 * manager the notification of an item click. A launcher set in SetUp records the addresses instead
 * of opening a browser. That launcher and the mini-warning switch live outside the fixture, so
 * TearDown puts both back.
 */
#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Item IDs by which the tests find the parts of a popup. kMsgLink is also handed to the manager by
// ShowMessage as the link's ID; the others must match the IDs the manager gives its own items.
const int kMsgLink = 6541;
const int kClose = 6542;
const int kTitle = 6543;
const int kCloseAll = 6919;

// Makes its own manager rather than using CFrameMgrDesktop, so that the user's registry settings
// and the browser launcher are in place before the manager starts.
class FrameMgrDataPopupsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        // The address is taken as the last argument. A launch without arguments is recorded as an
        // empty string, so that it still counts, and TRUE reports the start as done.
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv.empty() ? std::string() : argv.back());
            return TRUE;
        });
        m_pMgr = new CFrameMgr;
        ASSERT_TRUE(m_pMgr->Init(0));
        m_hWndMgr = m_pMgr->GetSafeHwnd();
    }
    void TearDown() override
    {
        // The saved handle is asked, not m_pMgr: the manager goes with its window, and the pointer
        // would dangle if that had happened during the test.
        if (::IsWindow(m_hWndMgr)) {
            for (int i = 0; i < m_pMgr->GetMainFrameCount(); ++i)
                m_pMgr->GetMainFrameAt(i)->DestroyWindow();
            m_pMgr->DestroyWindow();
        }
        GetSysParam()->SetMiniWarningMsg(FALSE);
        // The launcher holds this fixture's pointer, so it must not outlive the fixture.
        SetBrowserLauncher(nullptr);
        CLanguagePackDesktop::TearDown();
    }
    // A null popup gives nullptr like a missing item, so a check on the result covers both.
    static CXTPPopupItem* ItemWithID(CXTPPopupControl* pPopup, int nID)
    {
        for (int i = 0; pPopup != nullptr && i < pPopup->GetItemCount(); ++i)
            if (pPopup->GetItem(i)->GetID() == nID)
                return pPopup->GetItem(i);
        return nullptr;
    }
    // Compares the whole caption, not a part of it.
    static CXTPPopupItem* ItemWithCaption(CXTPPopupControl* pPopup, const CString& strCaption)
    {
        for (int i = 0; pPopup != nullptr && i < pPopup->GetItemCount(); ++i)
            if (pPopup->GetItem(i)->GetCaption() == strCaption)
                return pPopup->GetItem(i);
        return nullptr;
    }
    void Click(CXTPPopupControl* pPopup, int nID)
    {
        CXTPPopupItem* pItem = ItemWithID(pPopup, nID);
        ASSERT_NE(pItem, nullptr) << nID;
        // The click may take the popup away together with the item, so callers must not use either
        // afterwards.
        m_pMgr->SendMessage(XTPWM_POPUPCONTROL_NOTIFY, XTP_PCN_ITEMCLICK, reinterpret_cast<LPARAM>(pItem));
    }
    CXTPPopupControl* ShowMessage(LPCTSTR lpszData, LPCTSTR lpszText = "The session is open.")
    {
        CPopupInfo* pInfo = m_pMgr->GetRTMsgInfo();
        pInfo->m_strText = lpszText;
        pInfo->m_strLinkText = "Session";
        pInfo->m_strLinkParam = lpszData;
        pInfo->m_nShowDelay = 0;
        pInfo->m_nKind = 2;
        pInfo->m_nLinkID = kMsgLink;
        m_pMgr->ShowRTMsgPopup();
        return m_pMgr->GetDataPopupAt(m_pMgr->GetDataPopupCount() - 1);
    }
    // Passes the numbers as decimal text: Warn(4, 20, 1, FALSE) sets "4" as text, "20" as link
    // text and "1" as link parameter. With nOn 0 the warning of that type is withdrawn. bToast
    // chooses the strip instead of the popup.
    void Warn(int nType, int nParam, int nOn, BOOL bToast)
    {
        CPopupInfo* pInfo = m_pMgr->GetWarnInfo();
        pInfo->m_strText.Format("%d", nType);
        pInfo->m_strLinkText.Format("%d", nParam);
        pInfo->m_strLinkParam.Format("%d", nOn);
        if (bToast)
            m_pMgr->ShowWarningToast();
        else
            m_pMgr->ShowWarningPopup();
    }
    // Empty text for a null or windowless pWnd, so a missing control fails the comparison instead
    // of crashing.
    static CString WindowText(CWnd* pWnd)
    {
        CString strText;
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
            pWnd->GetWindowText(strText);
        return strText;
    }

    std::vector<std::string> m_launched;
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};

// The data's first token is the caption's, the second the link's address;
// without a comma the whole data is the caption's and there is no link.
TEST_F(FrameMgrDataPopupsTest, AMessageShowsItsCaptionAndALinkOnlyWithAnAddress)
{
    struct Case {
        const char* data;
        const char* caption;
        const char* address;
    };
    // In the last case the empty tokens are skipped: ",,SIM,," gives SIM as the first token and no
    // second one, hence a caption but no link despite the commas.
    const Case cases[] = {
        {"SIM,http://127.0.0.1:47380/html/report/stock.htm", "SIM", "http://127.0.0.1:47380/html/report/stock.htm"},
        {"SIM and more", "SIM and more", ""},
        {",,SIM,,", "SIM", ""},
    };
    for (const Case& c : cases) {
        CXTPPopupControl* pPopup = ShowMessage(c.data);
        ASSERT_NE(pPopup, nullptr) << c.data;
        EXPECT_NE(ItemWithCaption(pPopup, LoadResString(37029) + " [" + c.caption + "]"), nullptr) << c.data;
        EXPECT_EQ(ItemWithID(pPopup, kMsgLink) != nullptr, *c.address != '\0') << c.data;
        // The popup carries the address as its own window text; the message itself is in the child
        // with ID 1.
        EXPECT_EQ(WindowText(pPopup), c.address) << c.data;
        EXPECT_NE(ItemWithCaption(pPopup, "Session"), nullptr);
        CWnd* pBox = pPopup->GetDlgItem(1);
        EXPECT_EQ(WindowText(pBox), "The session is open.");
    }
    // They stack: no two overlap.
    ASSERT_EQ(m_pMgr->GetDataPopupCount(), 3);
    // GetPopupPos is taken as the lower right corner, so the size is subtracted to get the upper
    // left: a position of (1000, 700) gives the rectangle from (680, 460) to (1000, 700).
    CRect rcFirst(m_pMgr->GetDataPopupAt(0)->GetPopupPos() - CSize(320, 240), CSize(320, 240));
    CRect rcSecond(m_pMgr->GetDataPopupAt(1)->GetPopupPos() - CSize(320, 240), CSize(320, 240));
    CRect rcBoth;
    EXPECT_FALSE(rcBoth.IntersectRect(rcFirst, rcSecond));
    // Lets pending paint messages run, so that the picture shows the finished popup.
    PumpUntilIdle();
    SaveWindowPng(m_pMgr->GetDataPopupAt(0)->GetSafeHwnd(), "frame/rt-message");
}

// The link opens the address (web addresses only) with the trade service
// put in; the title opens the home page; a close takes the popup away.
TEST_F(FrameMgrDataPopupsTest, ClicksOpenTheLinkOrTheHomePageAndClose)
{
    CXTPPopupControl* pPopup = ShowMessage("SIM,https://example.com/n?ts=@TSID");
    Click(pPopup, kMsgLink);
    ASSERT_EQ(m_launched.size(), 1u);
    // rfind with position 0 tests how the address starts. What stands after "ts=" is left open, as
    // it depends on the trade service.
    EXPECT_EQ(m_launched[0].rfind("https://example.com/n?ts=", 0), 0u) << m_launched[0];
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 0);

    // The item is there, or Click would fail, but the count stays at 1: the scheme keeps the
    // address from being launched.
    Click(ShowMessage("SIM,file:///etc/passwd"), kMsgLink);
    EXPECT_EQ(m_launched.size(), 1u);
    Click(ShowMessage("SIM"), kTitle);
    ASSERT_EQ(m_launched.size(), 2u);
    EXPECT_EQ(m_launched[1], std::string(LoadResString(37094)));
    Click(ShowMessage("SIM"), kClose);
    // Zero also covers the two popups before this one: the refused link and the title closed
    // theirs as well.
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 0);
    EXPECT_EQ(m_launched.size(), 2u);
}

// One popup per warning type: a second of the same type replaces the first,
// a warning turned off removes it, close-all closes every data popup.
TEST_F(FrameMgrDataPopupsTest, WarningPopupsReplaceTheirTypeAndGoWhenOff)
{
    Warn(4, 10, 1, FALSE);
    CXTPPopupControl* pFirst = m_pMgr->GetWarnPopup(4);
    ASSERT_NE(pFirst, nullptr);
    // Kept as a handle because pFirst is no longer valid once the second warning replaces the
    // popup.
    HWND hFirst = pFirst->GetSafeHwnd();
    Warn(4, 20, 1, FALSE);
    EXPECT_FALSE(::IsWindow(hFirst));
    ASSERT_NE(m_pMgr->GetWarnPopup(4), nullptr);
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 1);
    EXPECT_NE(ItemWithCaption(m_pMgr->GetWarnPopup(4), LoadResString(64969)), nullptr);
    CString strBox = WindowText(m_pMgr->GetWarnPopup(4)->GetDlgItem(1));
    EXPECT_NE(strBox.Find("20"), -1) << (LPCTSTR)strBox;
    // The text starts with two characters and a colon, as a clock time such as 09:05 does.
    EXPECT_EQ(strBox.GetAt(2), ':');
    PumpUntilIdle();
    SaveWindowPng(m_pMgr->GetWarnPopup(4)->GetSafeHwnd(), "frame/warning-popup");

    Warn(4, 0, 0, FALSE);
    EXPECT_EQ(m_pMgr->GetWarnPopup(4), nullptr);
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 0);
    // Turned on, yet no popup appears: 7 is not a type the manager shows.
    Warn(7, 0, 1, FALSE);
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 0);

    Warn(1, 5, 1, FALSE);
    Warn(2, 0, 1, FALSE);
    ShowMessage("SIM");
    // Two warnings of different types and one message stand side by side. Close-all, clicked on
    // the first warning, must take the message along and leave no pointers behind for types 1 and
    // 2.
    ASSERT_EQ(m_pMgr->GetDataPopupCount(), 3);
    EXPECT_NE(WindowText(m_pMgr->GetWarnPopup(2)->GetDlgItem(1)).Find(LoadResString(64964)), -1);
    Click(m_pMgr->GetWarnPopup(1), kCloseAll);
    EXPECT_EQ(m_pMgr->GetDataPopupCount(), 0);
    EXPECT_EQ(m_pMgr->GetWarnPopup(1), nullptr);
    EXPECT_EQ(m_pMgr->GetWarnPopup(2), nullptr);
}

// The strip sits in the first open main window's top-right corner; off, or
// with "MiniWarningMsg", it goes, while type 4's popup still shows; its close
// button deletes it; a borderless full screen drops both.
TEST_F(FrameMgrDataPopupsTest, TheWarningStripSitsInTheWindowsCornerUnlessSwitchedOff)
{
    CMainFrame* pFrame = m_pMgr->NewMainFrame();
    ASSERT_NE(pFrame, nullptr);
    Warn(2, 30, 1, TRUE);
    CXTPPopupControl* pToast = m_pMgr->GetWarnToast();
    ASSERT_NE(pToast, nullptr);
    ASSERT_TRUE(::IsWindow(pToast->GetSafeHwnd()));
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    CRect rcToast;
    pToast->GetWindowRect(&rcToast);
    EXPECT_EQ(rcToast.right, rcFrame.right);
    // With the strip's own height on both sides, this says that its top lies on the frame's top;
    // together with the equal right edges that is the corner.
    EXPECT_EQ(rcToast.bottom, rcFrame.top + rcToast.Height());
    EXPECT_GT(rcToast.Width(), rcToast.Height());
    PumpUntilIdle();
    SaveWindowPng(pToast->GetSafeHwnd(), "frame/warning-toast");

    Warn(2, 0, 0, TRUE);
    EXPECT_EQ(m_pMgr->GetWarnToast(), nullptr);
    Warn(1, 3, 1, TRUE);
    ASSERT_NE(m_pMgr->GetWarnToast(), nullptr);
    // The manager must also forget the strip's pointer, or the next line would get a deleted
    // popup.
    Click(m_pMgr->GetWarnToast(), kClose);
    EXPECT_EQ(m_pMgr->GetWarnToast(), nullptr);

    GetSysParam()->SetMiniWarningMsg(TRUE);
    Warn(3, 0, 1, TRUE);
    EXPECT_EQ(m_pMgr->GetWarnToast(), nullptr);
    Warn(4, 5, 1, FALSE);
    EXPECT_NE(m_pMgr->GetWarnPopup(4), nullptr);
    // Withdrawn here so that the full-screen check below starts without a popup of type 4.
    Warn(4, 0, 0, FALSE);

    GetSysParam()->SetMiniWarningMsg(FALSE);
    // Mode 2 is the borderless full screen. Both warnings are sent while it is on, so neither may
    // show even as a new one.
    pFrame->SetDispMode(2);
    Warn(2, 1, 1, TRUE);
    Warn(4, 1, 1, FALSE);
    EXPECT_EQ(m_pMgr->GetWarnToast(), nullptr);
    EXPECT_EQ(m_pMgr->GetWarnPopup(4), nullptr);
    pFrame->SetDispMode(0);
}

} // namespace
