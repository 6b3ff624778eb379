/*
 * Covers what CFrameMgr shows the user by itself: one notification popup at a time, a stack of
 * report toasts, and the report list. The fixture starts a log in a temporary folder and replaces
 * the browser launch with a recorder before it makes the manager. Tests fill the manager's popup
 * information or build an order, let the manager show it, and act on it through notifications,
 * messages and clicks. Results are read from the windows, the log, the message queue and the
 * shared settings, session and update manager, so settings and update entries are put back at the
 * end.
 */
#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/FileUtil.h"
#include "frame/ActReportPopup.h"
#include "frame/NotifyPopup.h"
#include "html/AppSettings.h"
#include "html/user/UserInfoDlg.h"
#include "html/ActReportControl.h"
#include "html/WinActReportDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/muTrade/Order.h"
#include "servers/MgrMus.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"
#include "trade/RUVServiceInfo.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class FrameMgrPopupsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_ERROR | MULOG_LEVEL_TRACE | MULOG_LEVEL_SUMMARY,
            FALSE, FALSE, 0));
        // The recorder answers TRUE, so the manager takes the browser as started while nothing
        // leaves the test. It captures this, which is why TearDown removes it before the fixture
        // goes.
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv);
            return TRUE;
        });
        m_pMgr = new CFrameMgr;
        ASSERT_TRUE(m_pMgr->Init(0));
        m_hWndMgr = m_pMgr->GetSafeHwnd();
    }
    void TearDown() override
    {
        // The manager's window may be gone by now, or SetUp may have stopped before it was made;
        // the object is used only while its window exists.
        if (::IsWindow(m_hWndMgr)) {
            m_pMgr->ClosePopup();
            // Index 0 is closed each time because a closed toast leaves the list and the others
            // move up; the loop ends only because Close takes it off the list.
            while (m_pMgr->GetReportPopupCount() > 0)
                m_pMgr->GetReportPopupAt(0)->Close();
            m_pMgr->DestroyWindow();
        }
        SetSetting("ShowPopup", 1);
        // The report list test sets no style and expects the list instead of toasts, so the toast
        // style 0 that other tests choose must not stay.
        SetSetting("ActReportStyle", 2);
        CMUSSession::Get().m_bLogin = FALSE;
        SetBrowserLauncher(nullptr);
        MULogFini();
        CLanguagePackDesktop::TearDown();
    }
    // Saves the value, then has the live settings exchange with the registry, so that the manager
    // goes by it at once.
    static void SetSetting(LPCTSTR lpszName, int nValue)
    {
        GetUserRegConfig()->SaveInt("Settings", lpszName, nValue);
        GetAppSettings()->ExchangeRegistry(TRUE);
    }
    // The login server's report values: notices on, both kinds warned of.
    static void AllowReports(int nAuto, int nWarn)
    {
        CMUSSession& session = CMUSSession::Get();
        session.m_bLogin = TRUE;
        // In the tests nAuto 2 lets reports through and 0 stops them. In nWarn 1 stands for order
        // reports and 2 for fills, so 3 lets both through.
        CAppSettings::SetActReportAuto(nAuto);
        CAppSettings::SetActReportWarn(nWarn);
    }
    // Reads the whole file at each call. A test that cares about new lines only notes the size
    // first and searches from there.
    static std::string Log() { return zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString()); }
    static CXTPPopupItem* ItemWithID(CXTPPopupControl* pPopup, int nID)
    {
        for (int i = 0; i < pPopup->GetItemCount(); ++i)
            if (pPopup->GetItem(i)->GetID() == nID)
                return pPopup->GetItem(i);
        return nullptr;
    }
    CXTPPopupItem* Item(int nID) { return ItemWithID(m_pMgr->GetPopup(), nID); }
    // Sends the manager the notification for a click on the item, so no mouse position is needed.
    // A null item fails the test here, but the assertion leaves only this helper and the caller
    // goes on.
    void ClickItem(CXTPPopupItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        m_pMgr->SendMessage(XTPWM_POPUPCONTROL_NOTIFY, XTP_PCN_ITEMCLICK, reinterpret_cast<LPARAM>(pItem));
    }
    CString BoxText()
    {
        CWnd* pBox = static_cast<CNotifyPopup*>(m_pMgr->GetPopup())->GetMessageBox();
        CString strText;
        if (pBox != nullptr)
            pBox->GetWindowText(strText);
        return strText;
    }
    // Refills the manager's popup information but leaves m_strLinkParam as it was, so a test sets
    // that beforehand when it matters. With nShowDelay 0 the popup stays until something closes
    // it.
    void ShowKind(int nKind, LPCTSTR lpszLinkText, UINT nLinkID, int nShowDelay = 0)
    {
        CPopupInfo* pInfo = m_pMgr->GetPopupInfo();
        pInfo->m_nKind = nKind;
        pInfo->m_strText = "notice";
        pInfo->m_strLinkText = lpszLinkText;
        pInfo->m_nLinkID = nLinkID;
        pInfo->m_nShowDelay = nShowDelay;
        ASSERT_TRUE(m_pMgr->ShowNotifyPopup());
    }

    zultest::CTempFolder m_logs;
    std::vector<std::vector<std::string>> m_launched;
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};

TEST_F(FrameMgrPopupsTest, ALogoutOverTheUpgradePopupLogsAndTakesItsPlace)
{
    m_pMgr->GetPopupInfo()->m_strLinkParam = "2.0.1";
    ShowKind(1, LoadResString(37039), 6623);
    HWND hWndUpgrade = m_pMgr->GetPopup()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hWndUpgrade));

    EXPECT_TRUE(m_pMgr->ShowPopupLogout("Logged in elsewhere"));
    EXPECT_NE(Log().find("ShowPopupLogout: Another popup is not closed"), std::string::npos);
    EXPECT_FALSE(::IsWindow(hWndUpgrade));
    EXPECT_FALSE(m_pMgr->IsPopupClosed());
    EXPECT_EQ(BoxText(), "Logged in elsewhere");
    ASSERT_NE(Item(6540), nullptr);
    EXPECT_EQ(Item(6540)->GetCaption(), LoadResString(37067));
    EXPECT_EQ(m_pMgr->GetPopup()->GetShowDelay(), 0) << "a logout stays until closed";

    ClickItem(Item(6540));
    EXPECT_TRUE(m_pMgr->IsPopupClosed());
    MSG msg;
    // The click posts the login command instead of running it. PM_REMOVE takes it off the queue,
    // so the check itself keeps the login from starting.
    ASSERT_TRUE(::PeekMessage(&msg, m_hWndMgr, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(ID_ZUL_LOGIN));
}

TEST_F(FrameMgrPopupsTest, EachKindHasItsCaptionSizeAndLinkRow)
{
    struct Case {
        int kind;
        CString linkText;
        UINT linkID;
        CSize size;
        CString caption;
        CString shownLink;
    };
    // Kind 1 adds the version from m_strLinkParam to its caption and shows its own link text. Kind
    // 2 takes its link text as data, so "text,5" is not shown and the standard caption 37065
    // stands there, as it does for kind 3 with no text. Kind 0 has no link row and is 40 pixels
    // less tall than the others.
    const Case cases[] = {
        {0, "", 3069, CSize(300, 130), LoadResString(37027), ""},
        {1, LoadResString(37041), 6625, CSize(300, 170), LoadResString(37028) + "：2.0.1", LoadResString(37041)},
        {2, "text,5", 6541, CSize(300, 170), LoadResString(37029), LoadResString(37065)},
        {3, "", 6540, CSize(300, 170), LoadResString(37030), LoadResString(37065)},
    };
    m_pMgr->GetPopupInfo()->m_strLinkParam = "2.0.1";
    for (const Case& c : cases) {
        ShowKind(c.kind, c.linkText, c.linkID);
        CXTPPopupControl* pPopup = m_pMgr->GetPopup();
        EXPECT_EQ(pPopup->GetPopupSize(), c.size) << c.kind;
        ASSERT_GE(pPopup->GetItemCount(), 2) << c.kind;
        EXPECT_EQ(pPopup->GetItem(1)->GetCaption(), c.caption) << c.kind;
        // Kind 0 also gets a link id, 3069, and must not show an item for it.
        CXTPPopupItem* pLink = Item(static_cast<int>(c.linkID));
        EXPECT_EQ(pLink != nullptr, c.kind != 0) << c.kind;
        if (pLink != nullptr) {
            EXPECT_EQ(pLink->GetCaption(), c.shownLink) << c.kind;
            EXPECT_TRUE(pLink->IsHyperLink()) << c.kind;
        }
        EXPECT_EQ(Item(6544) != nullptr, c.kind != 0) << "link icon of kind " << c.kind;
        CRect rcPopup;
        pPopup->GetWindowRect(&rcPopup);
        CRect rcWork;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
        EXPECT_EQ(rcPopup.BottomRight(), rcWork.BottomRight()) << "placed by its bottom-right corner";
        PumpUntilIdle();
        if (c.kind == 1)
            SaveWindowPng(pPopup->GetSafeHwnd(), "frame/upgrade-popup");
        m_pMgr->ClosePopup();
    }
}

TEST_F(FrameMgrPopupsTest, WithShowPopupOffNothingIsShown)
{
    SetSetting("ShowPopup", 0);
    // Suppressed counts as handled: the call returns TRUE although no window is made.
    EXPECT_TRUE(m_pMgr->ShowPopupLogout("bye"));
    EXPECT_TRUE(m_pMgr->IsPopupClosed());
    EXPECT_EQ(m_pMgr->GetPopup()->GetSafeHwnd(), nullptr);
}

// Kind-2 data is "text,N": N is stored as received on any click, and as read,
// confirmed to the login server and the link opened only from the link itself.
TEST_F(FrameMgrPopupsTest, TheSystemMessageLinkStoresItsSequenceAndOpensOnlyWebAddresses)
{
    // "a,5" clicked on the link gives 5 in both columns and opens the address, with @TSID replaced
    // by nothing. "a", "a,0" and "a,x" all read as 0 and open nothing. "a,7" is stored and
    // confirmed, but its address is no web address and stays shut. "a,9" clicked on item 6542
    // stores 9 as received and leaves the read number at 0.
    struct Case {
        const char* data;
        const char* address;
        int clicked;
        int received;
        int read;
        const char* opened;
    };
    const Case cases[] = {
        {"a,5", "https://msg.example.com/?ts=@TSID", 6541, 5, 5, "https://msg.example.com/?ts="},
        {"a", "https://msg.example.com/", 6541, 0, 0, nullptr},
        {"a,0", "https://msg.example.com/", 6541, 0, 0, nullptr},
        {"a,x", "https://msg.example.com/", 6541, 0, 0, nullptr},
        {"a,7", "file:///etc/passwd", 6541, 7, 7, nullptr},
        {"a,9", "https://msg.example.com/", 6542, 9, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A call with a value sets the number, a call without one reads it. Each row starts from
        // 0, so that a number left by the row before cannot pass for this one's.
        GetAppSettings()->GetSetSysMsgSeq(0);
        GetAppSettings()->GetSetSysMsgSeq2(0);
        CMUSSession::Get().m_dwConfirmedSeq = 0;
        m_launched.clear();
        m_pMgr->GetPopupInfo()->m_strLinkParam = c.address;
        ShowKind(2, c.data, 6541);
        ClickItem(Item(c.clicked));
        EXPECT_TRUE(m_pMgr->IsPopupClosed()) << c.data;
        EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq2(), c.received) << c.data;
        EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq(), c.read) << c.data;
        EXPECT_EQ(CMUSSession::Get().m_dwConfirmedSeq, static_cast<DWORD>(c.read)) << c.data;
        if (c.opened == nullptr) {
            EXPECT_TRUE(m_launched.empty()) << c.data;
        } else {
            ASSERT_EQ(m_launched.size(), 1u) << c.data;
            EXPECT_EQ(m_launched[0].back(), c.opened) << "the address alone reaches the browser";
        }
    }
}

// The box goes with the popup's window, whoever closes it (ASan would see a
// box left behind).
TEST_F(FrameMgrPopupsTest, APopupThatTimesOutOrIsClosedFreesItsBox)
{
    ShowKind(3, "", 6540, 1000);
    CWnd* pBox = static_cast<CNotifyPopup*>(m_pMgr->GetPopup())->GetMessageBox();
    ASSERT_NE(pBox, nullptr);
    // The handle is saved while the box lives; the object is freed with the popup, so only the
    // handle may be asked about later.
    HWND hWndBox = pBox->GetSafeHwnd();
    // 1500 passes the show delay of 1000, so the popup closes by its own timer.
    AdvanceTime(1500);
    EXPECT_TRUE(m_pMgr->IsPopupClosed());
    EXPECT_FALSE(::IsWindow(hWndBox));

    ShowKind(3, "", 6540);
    hWndBox = static_cast<CNotifyPopup*>(m_pMgr->GetPopup())->GetMessageBox()->GetSafeHwnd();
    m_pMgr->ClosePopup();
    EXPECT_FALSE(::IsWindow(hWndBox));
}

TEST_F(FrameMgrPopupsTest, UpgradeInstallKeepsAnExistingSetupFileForTheExit)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::InstallAppWindowCalls();
    const std::string strFile = m_logs.Path() + "/setup.deb";
    std::ofstream(strFile) << "package";
    struct Case {
        const char* name;
        CString file;
        BOOL ask;
        INT_PTR answer;
        BOOL result;
        BOOL kept;
        size_t boxes;
        bool ended;
    };
    // "No" asks once and stops there: TRUE, nothing kept, no End line. "Yes" and "unasked" keep
    // the file and post the exit. A folder exists as a path but is no file, so it fails with one
    // box that names it. An empty name fails without a box.
    const Case cases[] = {
        {"No", strFile.c_str(), TRUE, IDNO, TRUE, FALSE, 1, false},
        {"Yes", strFile.c_str(), TRUE, IDYES, TRUE, TRUE, 1, true},
        {"unasked", strFile.c_str(), FALSE, IDOK, TRUE, TRUE, 0, true},
        {"a folder", m_logs.Path().c_str(), FALSE, IDOK, FALSE, FALSE, 1, true},
        {"no file", "", FALSE, IDOK, FALSE, FALSE, 0, true},
    };
    for (const Case& c : cases) {
        GetAppContext()->SetPendingUpdateImage("");
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            boxes.push_back(request.text);
            *result = c.answer;
            return true;
        });
        // The log grows over the rows, so only the text after this size belongs to this one.
        const size_t nLogBefore = Log().size();
        EXPECT_EQ(m_pMgr->UpgradeInstall(c.file, c.ask, nullptr), c.result) << c.name;
        EXPECT_EQ(GetAppContext()->GetPendingUpdateImage(), c.kept ? c.file : CString()) << c.name;
        ASSERT_EQ(boxes.size(), c.boxes) << c.name;
        // Where nothing was asked, the single box must be the missing file message rather than the
        // question.
        if (c.boxes == 1 && !c.ask) {
            CString strMissing;
            strMissing.Format(LoadResString(37044), (LPCTSTR)c.file);
            EXPECT_EQ(boxes[0], strMissing) << c.name;
        }
        const std::string log = Log().substr(nLogBefore);
        EXPECT_NE(log.find("UpgradeInstall() - Begin"), std::string::npos) << c.name;
        EXPECT_EQ(log.find("UpgradeInstall() - End") != std::string::npos, c.ended) << c.name;
        MSG msg;
        // The exit command is posted, and PM_REMOVE takes it away so that it neither runs nor
        // shows up in the next row.
        EXPECT_EQ(::PeekMessage(&msg, m_hWndMgr, WM_COMMAND, WM_COMMAND, PM_REMOVE) != FALSE, c.kept == TRUE)
            << "the exit follows a kept file: " << c.name;
    }
    GetAppContext()->SetPendingUpdateImage("");
    muSetWindowCalls(NULL);
}

TEST_F(FrameMgrPopupsTest, TradeLoginOffersUpdateTheWantedModulesAndTheInstallLinkTakesTheirSetupFile)
{
    CUpdateMgr* pUpdates = GetUpdateMgr();
    // ModA takes a higher version and ModB an equal one. ModD is left out because its active count
    // is 0, and ModE because its Version element names no language.
    struct Case {
        const char* name;
        const char* installed;
        int active;
        const char* offer;
        const char* taken;
    } const cases[] = {
        {"ModA", "1.2.9", 1, "<ModA><Version Lang=\"TW\" Ver=\"1.3.0\" Url=\"http://u/a\" Sha256=\"ab12\"/></ModA>",
            "1.3.0"},
        {"ModB", "1.2.9", 1, "<ModB><Version Lang=\"TW\" Ver=\"1.2.9\" Url=\"http://u/b\"/></ModB>", "1.2.9"},
        {"ModC", "1.2.9", 1, "<ModC><Version Lang=\"TW\" Ver=\"1.2.10\" Url=\"http://u/c\"/></ModC>", ""},
        {"ModD", "1.2.9", 0, "<ModD><Version Lang=\"TW\" Ver=\"2.0\" Url=\"http://u/d\"/></ModD>", ""},
        {"ModE", "1.2.9", 1, "<ModE><Version Ver=\"2.0\" Url=\"http://u/e\"/></ModE>", ""},
    };
    std::string xml = "<Data>";
    for (const Case& c : cases) {
        pUpdates->AddEntry(c.name, c.installed)->SetActiveCount(c.active);
        xml += c.offer;
    }
    xml += "</Data>";
    // A taken offer drops the old download, but only from the Download folder.
    const std::string strOutside = m_logs.Path() + "/keep.deb";
    std::ofstream(strOutside) << "package";
    pUpdates->FindEntry("ModA")->SetDownload(2, strOutside.c_str());
    const CString strInside = GetAppPath(NULL) + "\\Download\\ModB.deb";
    CString strInsideFile = strInside;
    strInsideFile.Replace('\\', '/');
    const std::filesystem::path insideFile(strInsideFile.GetString());
    std::filesystem::create_directories(insideFile.parent_path());
    std::ofstream(insideFile) << "package";
    pUpdates->FindEntry("ModB")->SetDownload(2, strInside);
    EXPECT_TRUE(m_pMgr->UpgradeInfoFromXml(xml.c_str()));
    EXPECT_TRUE(std::filesystem::exists(strOutside));
    EXPECT_FALSE(std::filesystem::exists(insideFile));
    // Text that is not XML still returns TRUE. The offers are checked after it, so it also must
    // not disturb those already taken.
    EXPECT_TRUE(m_pMgr->UpgradeInfoFromXml("not xml"));
    for (const Case& c : cases)
        EXPECT_EQ(pUpdates->FindEntry(c.name)->GetOfferVersion(), c.taken) << c.name;
    EXPECT_EQ(pUpdates->FindEntry("ModA")->GetOfferSha256(), "ab12") << "the download is checked against it";

    // The install link: a setup file that is gone empties its package.
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::InstallAppWindowCalls();
    CUpdateEntry* pEntry = pUpdates->FindEntry("ModA");
    // The file gone.deb is never written, so the entry claims a level 2 download that the install
    // cannot find.
    pEntry->SetDownload(2, (m_logs.Path() + "/gone.deb").c_str());
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDYES;
        return true;
    });
    ShowKind(1, "install", 6625);
    // The click runs the whole install path: the question is answered IDYES, the file turns out to
    // be missing, and the entry falls back from level 2 to 0 with an empty path.
    ClickItem(Item(6625));
    ASSERT_EQ(boxes.size(), 2u) << "the question, then the missing file";
    EXPECT_EQ(pEntry->GetLevel(), 0);
    EXPECT_EQ(pEntry->GetPackagePath(), "");
    CString strFile;
    EXPECT_FALSE(pUpdates->GetInstallFile(strFile, FALSE));
    pUpdates->RemoveAll();
    muSetWindowCalls(NULL);
}

TEST_F(FrameMgrPopupsTest, LoginServerOffersUpdateTheWantedModulesAndRaiseTheUpgradePopup)
{
    CUpdateMgr* pUpdates = GetUpdateMgr();
    pUpdates->AddEntry("ModA", "1.2.9")->SetActiveCount(1);
    pUpdates->AddEntry("ModB", "2.0")->SetActiveCount(1);
    pUpdates->AddEntry("ModC", "1.0")->SetActiveCount(0);
    // A module nobody wants still counts for the level: its setup is ready.
    CUpdateEntry* pReady = pUpdates->AddEntry("ModD", "1.0");
    // Level 2 alone makes the entry count as ready; the file itself is not written here.
    pReady->SetDownload(2, (m_logs.Path() + "/ready.deb").c_str());
    CMUSSession& session = CMUSSession::Get();
    session.m_bLogin = TRUE;
    // ModA passes over 1.4.0 for want of an address and keeps the first of the two 1.3.0 offers.
    // ModB's 1.5 is below the installed 2.0. ModC's 9.0 is ignored because its active count is 0.
    session.m_updateItems = {
        {"ModA",
            {{"TW", "1.3.0", "http://u/a", "fixes A"}, {"TW", "1.4.0", "", "no address"},
                {"CN", "1.3.0", "http://u/a2", "same version"}}},
        {"ModB", {{"TW", "1.5", "http://u/b", ""}}},
        {"ModC", {{"TW", "9.0", "http://u/c", "not wanted"}}},
    };
    // DiffVersion works on the session's offers as they stand, so it has to run after they are set
    // and before UpgradeInfoUpdate.
    GetMgrMus()->DiffVersion();

    EXPECT_TRUE(m_pMgr->UpgradeInfoUpdate());
    CUpdateEntry* pA = pUpdates->FindEntry("ModA");
    EXPECT_EQ(pA->GetOfferVersion(), "1.3.0") << "the newest with an address, the first of equals";
    EXPECT_EQ(pA->GetOfferLang(), "TW");
    EXPECT_EQ(pA->GetPackagePath(), "http://u/a");
    EXPECT_EQ(pUpdates->FindEntry("ModB")->GetOfferVersion(), "") << "an older offer is not taken";
    EXPECT_EQ(pUpdates->FindEntry("ModC")->GetOfferVersion(), "");
    ASSERT_FALSE(m_pMgr->IsPopupClosed());
    CXTPPopupControl* pPopup = m_pMgr->GetPopup();
    // ModB's 1.5 shows here although the offer was not taken, so the caption does not tell which
    // version will be installed.
    EXPECT_EQ(pPopup->GetItem(1)->GetCaption(), LoadResString(37028) + "：1.5") << "the last module that answered";
    EXPECT_EQ(BoxText(), "fixes A");
    ASSERT_NE(Item(6625), nullptr);
    EXPECT_EQ(Item(6625)->GetCaption(), LoadResString(37041));

    // Again over the open popup; without notes the box gives the standard text.
    session.m_updateItems = {{"ModB", {{"TW", "2.0", "http://u/b", ""}}}};
    GetMgrMus()->DiffVersion();
    // The result tells whether something newer came, not whether an offer was taken: ModB still
    // records 2.0.
    EXPECT_FALSE(m_pMgr->UpgradeInfoUpdate()) << "the same version is no newer one";
    EXPECT_NE(Log().find("UpgradeInfoUpdate: Another popup is not closed"), std::string::npos);
    EXPECT_EQ(BoxText(), LoadResString(37033) + "\r\n" + LoadResString(37036));
    EXPECT_EQ(pUpdates->FindEntry("ModB")->GetOfferVersion(), "2.0");
    m_pMgr->ClosePopup();

    // A visible user information window takes the information instead of
    // the popup, and only while it waits for it; the trade login's offers
    // tell it too.
    CWnd* pNotice = m_pMgr->GetUserInfoDlg();
    // The manager's dialog object borrows a plain visible window, so the message posted to it can
    // be read from the queue without the real dialog. The window is detached before it is
    // destroyed, or the object would keep a dead handle.
    ASSERT_TRUE(pNotice->Attach(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE)));
    struct Case {
        const char* name;
        BOOL wanted;
        bool fromXml;
        bool posted;
    } const cases[] = {
        {"login server, waiting", TRUE, false, true},
        {"login server, not waiting", FALSE, false, false},
        {"trade login, waiting", TRUE, true, true},
    };
    for (const Case& c : cases) {
        // The flag is good for one answer: whichever path answers clears it, so each row sets it
        // anew.
        GetMgrMus()->m_bVerInfoWanted = c.wanted;
        if (c.fromXml)
            m_pMgr->UpgradeInfoFromXml("<Data/>");
        else
            m_pMgr->UpgradeInfoUpdate();
        EXPECT_TRUE(m_pMgr->IsPopupClosed()) << c.name;
        EXPECT_FALSE(GetMgrMus()->m_bVerInfoWanted) << c.name;
        MSG msg;
        ASSERT_EQ(::PeekMessage(&msg, pNotice->GetSafeHwnd(), 0x46E, 0x46E, PM_REMOVE) != FALSE, c.posted) << c.name;
        if (c.posted) {
            EXPECT_EQ(msg.wParam, 5u) << c.name;
            EXPECT_EQ(msg.lParam, 1) << c.name;
        }
    }
    ::DestroyWindow(pNotice->Detach());
    session.m_updateItems.clear();
    GetMgrMus()->DiffVersion();
    pUpdates->RemoveAll();
}

// Builds a report for service SIM1 with 1000 ordered. The caller picks side, flags and filled
// quantity, so 400 is a partial fill and 1000 a full one.
COrder Report(char cSide, int nFlags, int nFilled)
{
    COrder order;
    order.m_nReportFlags = nFlags;
    order.SetAccount("9801234");
    order.m_strOrderNo = "A0001";
    order.m_strSymbol = "2330";
    order.m_strSymbolSuffix = "TW";
    order.m_strUID = "u1";
    order.m_strTSID = "SIM1";
    order.m_nBS = cSide;
    order.m_nQty = 1000;
    order.m_nMatchQty = nFilled;
    order.m_dPrice = 580.5;
    order.m_tmReport = CTimeMs(2026, 12, 18, 9, 30, 5, 120);
    return order;
}

TEST_F(FrameMgrPopupsTest, ReportsStackAsToastsColouredBySide)
{
    SetSetting("ActReportStyle", 0);
    AllowReports(2, 3);
    const char sides[] = {'B', 'S', ' '};
    for (char cSide : sides) {
        // The order ends with each pass while its toast stays, so the toast must have an order of
        // its own.
        COrder order = Report(cSide, MUT_RPT_FILL, 400);
        m_pMgr->NotifyActReport(&order);
    }
    ASSERT_EQ(m_pMgr->GetReportPopupCount(), 3);
    const COLORREF panels[] = {RGB(254, 244, 244), RGB(225, 244, 253), RGB(236, 233, 217)};
    const COLORREF texts[] = {RGB(255, 50, 50), RGB(39, 92, 200), RGB(0, 0, 0)};
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    CRect rcAll(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        CActReportPopup* pToast = m_pMgr->GetReportPopupAt(i);
        ASSERT_NE(pToast->GetOrder(), nullptr);
        EXPECT_EQ(pToast->GetItem(1)->GetBackgroundColor(), panels[i]) << i;
        EXPECT_EQ(pToast->GetItem(4)->GetTextColor(), texts[i]) << i;
        EXPECT_EQ(pToast->GetItem(4)->GetCaption(), LoadResString(37257)) << i;
        CRect rcToast;
        pToast->GetWindowRect(&rcToast);
        EXPECT_EQ(rcToast.right, rcWork.right) << i;
        // The bottoms lie 0, 168 and 336 above the work area's lower edge, the oldest toast
        // lowest.
        EXPECT_EQ(rcToast.bottom, rcWork.bottom - 168 * i) << "each on top of the one before: " << i;
        rcAll.UnionRect(&rcAll, &rcToast);
    }
    // One picture of the stack as the desktop shows it.
    PumpUntilIdle();
    HWND hWndStack = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, rcAll.left, rcAll.top, rcAll.Width(),
        rcAll.Height());
    HDC hdcStack = ::GetDC(hWndStack);
    for (int i = 0; i < 3; ++i) {
        HWND hWndToast = m_pMgr->GetReportPopupAt(i)->GetSafeHwnd();
        CRect rcToast;
        ::GetWindowRect(hWndToast, &rcToast);
        HDC hdcToast = ::GetDC(hWndToast);
        ::BitBlt(hdcStack, rcToast.left - rcAll.left, rcToast.top - rcAll.top, rcToast.Width(), rcToast.Height(),
            hdcToast, 0, 0, SRCCOPY);
        ::ReleaseDC(hWndToast, hdcToast);
    }
    ::ReleaseDC(hWndStack, hdcStack);
    ::ValidateRect(hWndStack, NULL);
    // The stack window has been marked as painted, so no pending paint wipes the copied toasts
    // before they are saved.
    SaveWindowPng(hWndStack, "frame/report-toasts-stacked");
    ::DestroyWindow(hWndStack);
}

TEST_F(FrameMgrPopupsTest, TheFilterAndTheLoginValuesChooseWhatIsShown)
{
    SetSetting("ActReportStyle", 0);
    struct Case {
        const char* name;
        int autoValue;
        int warn;
        int flags;
        int shown;
    };
    // A fill with nWarn 1 and a cancel with nWarn 2 stay away, as each value lets through only the
    // other kind. A new order shows only if it failed, and MUT_RPT_LIKENEW counts as new here.
    const Case cases[] = {
        {"a fill", 2, 3, MUT_RPT_FILL, 1},
        {"notices off", 0, 3, MUT_RPT_FILL, 0},
        {"fills not warned of", 2, 1, MUT_RPT_FILL, 0},
        {"orders not warned of", 2, 2, MUT_RPT_ORDER | MUT_RPT_CANCEL, 0},
        {"a successful new order", 2, 3, MUT_RPT_ORDER | MUT_RPT_NEW, 0},
        {"a failed new order", 2, 3, MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_FAILED, 1},
        {"a successful report filtered as new", 2, 3, MUT_RPT_ORDER | MUT_RPT_LIKENEW, 0},
        {"a cancel", 2, 3, MUT_RPT_ORDER | MUT_RPT_CANCEL, 1},
    };
    for (const Case& c : cases) {
        AllowReports(c.autoValue, c.warn);
        COrder order = Report('B', c.flags, 0);
        m_pMgr->NotifyActReport(&order);
        EXPECT_EQ(m_pMgr->GetReportPopupCount(), c.shown) << c.name;
        while (m_pMgr->GetReportPopupCount() > 0)
            m_pMgr->GetReportPopupAt(0)->Close();
    }
    // The service's report settings hide a code by the report type's market
    // group; reports show only in the normal display mode.
    AllowReports(2, 3);
    // Code 7 is hidden for group 1 and code 8 for group 2; a flag of 0 and one of -1 both hide.
    GetTSServiceInfo("SIM1")->SetReportShowFlag(1, 7, 0);
    GetTSServiceInfo("SIM1")->SetReportShowFlag(2, 8, -1);
    // Deal types 0 and 5 belong to group 1 and lose code 7, while 1 and 4 keep it. Type 2 belongs
    // to group 2 and loses code 8, which type 0 keeps. Code 9 has no flag and goes by the mode
    // alone: 0 shows it, 1 and 2 do not.
    struct Filtered {
        int nDealType;
        int nCode;
        int nMode;
        BOOL bShown;
    } const filtered[] = {
        {0, 7, 0, FALSE}, {5, 7, 0, FALSE}, {1, 7, 0, TRUE}, {4, 7, 0, TRUE}, {2, 8, 0, FALSE}, {0, 8, 0, TRUE},
        {0, 9, 1, FALSE}, {0, 9, 2, FALSE}, {0, 9, 0, TRUE},
    };
    for (const Filtered& f : filtered) {
        m_pMgr->SetDisplayMode(f.nMode);
        COrder order = Report('B', MUT_RPT_FILL, 0);
        order.m_strTSID = "SIM1";
        order.m_nDeal = f.nDealType;
        order.m_nStatusCode = f.nCode;
        EXPECT_EQ(m_pMgr->IsActReportShown(&order), f.bShown) << f.nDealType << " " << f.nCode << " " << f.nMode;
    }
    ResetTSServiceInfo();
    COrder shown = Report('B', MUT_RPT_FILL, 0);
    m_pMgr->NotifyActReport(&shown);
    ASSERT_EQ(m_pMgr->GetReportPopupCount(), 1);
    m_pMgr->SetDisplayMode(1);
    EXPECT_FALSE(m_pMgr->GetReportPopupAt(0)->IsWindowVisible()) << "leaving the normal mode hides the toasts";
    m_pMgr->SetDisplayMode(0);
    m_pMgr->GetReportPopupAt(0)->Close();

    COrder unknown = Report('B', MUT_RPT_FILL, 0);
    // No content can be made for deal type 9, so the report is dropped with a log line instead of
    // a toast.
    unknown.m_nDeal = 9;
    m_pMgr->NotifyActReport(&unknown);
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 0);
    EXPECT_NE(Log().find("CFrameMgr::GetReportContent() fali!! "), std::string::npos);
}

// The order windows' failed orders stay the sender's; only failed ones show,
// in taller toasts, whatever the login values say.
TEST_F(FrameMgrPopupsTest, FailedOrdersComeAsTallToastsAndTheOrderNoticeAsABox)
{
    SetSetting("ActReportStyle", 0);
    COrder failed = Report('B', MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_FAILED, 0);
    COrder accepted = Report('B', MUT_RPT_ORDER | MUT_RPT_CANCEL, 0);
    // The array holds plain pointers to local orders. SendMessage returns only when the message is
    // handled, and the toast keeps its own order, so nothing refers to them later.
    CPtrArray orders;
    orders.Add(&failed);
    orders.Add(&accepted);
    EXPECT_EQ(m_pMgr->SendMessage(0x536, 3, reinterpret_cast<LPARAM>(&orders)), 1);
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 0) << "wParam 3 is no order window's";
    EXPECT_EQ(m_pMgr->SendMessage(0x536, 1, reinterpret_cast<LPARAM>(&orders)), 1);
    ASSERT_EQ(m_pMgr->GetReportPopupCount(), 1);
    CActReportPopup* pToast = m_pMgr->GetReportPopupAt(0);
    EXPECT_EQ(pToast->GetPopupSize(), CSize(282, 198));
    EXPECT_NE(pToast->GetOrder(), &failed);
    bool bFailedCaption = false;
    for (int i = 0; i < pToast->GetItemCount(); ++i)
        bFailedCaption = bFailedCaption || pToast->GetItem(i)->GetCaption() == LoadResString(37239);
    EXPECT_TRUE(bFailedCaption);

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    EXPECT_EQ(m_pMgr->SendMessage(0x5C4, 0, reinterpret_cast<LPARAM>(m_hWndMgr)), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], LoadResString(41302));
}

TEST_F(FrameMgrPopupsTest, ToastLinksOpenTheReportCloseOneOrCloseAll)
{
    SetSetting("ActReportStyle", 0);
    AllowReports(2, 3);
    for (int i = 0; i < 3; ++i) {
        COrder order = Report('S', MUT_RPT_FILL, 1000);
        m_pMgr->NotifyActReport(&order);
    }
    ASSERT_EQ(m_pMgr->GetReportPopupCount(), 3);
    // The link's click opens the report and closes toast 2 alone; u1 in the log line is the user
    // id that Report sets.
    ClickItem(ItemWithID(m_pMgr->GetReportPopupAt(2), 6701));
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 2) << "the view link closes its toast";
    EXPECT_NE(Log().find("OpenOrderReport() - Q::0:0:u1:4"), std::string::npos);
    ClickItem(ItemWithID(m_pMgr->GetReportPopupAt(0), 6702));
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 1);

    // A second toast is added first, because with one left closing all would look the same as
    // closing one.
    COrder order = Report('S', MUT_RPT_FILL, 1000);
    m_pMgr->NotifyActReport(&order);
    ClickItem(ItemWithID(m_pMgr->GetReportPopupAt(1), 6698));
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 0);
}

TEST_F(FrameMgrPopupsTest, TheReportListMovesToTheCornerOnceAndDropsFreedRows)
{
    AllowReports(2, 3);
    COrder first = Report('B', MUT_RPT_FILL, 1000);
    m_pMgr->NotifyActReport(&first);
    EXPECT_EQ(m_pMgr->GetReportPopupCount(), 0);
    CWinActReportDlg* pList = m_pMgr->GetActReportDlg();
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->IsPlaced());
    EXPECT_TRUE(pList->IsWindowVisible());
    CRect rcList;
    pList->GetWindowRect(&rcList);
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    EXPECT_EQ(rcList.BottomRight(), rcWork.BottomRight());

    // Moved and hidden by hand, the list must come back with the next report but at (10, 10), not
    // in the corner.
    pList->SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pList->ShowWindow(SW_HIDE);
    COrder second = Report('S', MUT_RPT_FILL, 400);
    m_pMgr->NotifyActReport(&second);
    pList->GetWindowRect(&rcList);
    EXPECT_EQ(rcList.TopLeft(), CPoint(10, 10)) << "placed once only";
    EXPECT_TRUE(pList->IsWindowVisible());
    ASSERT_EQ(pList->GetReportCount(), 2);
    PumpUntilIdle();
    SaveWindowPng(pList->GetSafeHwnd(), "frame/report-list");

    // A card deleted before the post of its click arrives: nothing opens.
    ActReportControl* pCards = pList->GetReport();
    ASSERT_NE(pCards, nullptr);
    // The cards enter the grid by a timer, and only then do their rectangles mean anything, so
    // time is advanced and the control drawn before a click point is read.
    AdvanceTime(100);
    pCards->RedrawWindow();
    ActReportEntry* pCard = pList->GetShownReport(0);
    ASSERT_NE(pCard, nullptr);
    ASSERT_FALSE(pCard->m_rcDelete.IsRectEmpty()) << "the timer put the cards in the grid";
    // Copied out now, since the click frees pCard.
    const CPoint ptDelete = pCard->m_rcDelete.CenterPoint();
    const size_t nLogBefore = Log().size();
    Click(pCards->GetSafeHwnd(), ptDelete.x, ptDelete.y);
    PumpUntilIdle();
    EXPECT_EQ(pList->GetReportCount(), 1);
    // pCard is only an address by now. The manager has to look it up among the held cards before
    // reading from it; a log without an open line from nLogBefore on shows that it did.
    m_pMgr->PostMessage(WM_ZUL_OPENORDERREPORT, 1, reinterpret_cast<LPARAM>(pCard));
    PumpUntilIdle();
    EXPECT_EQ(Log().find("OpenOrderReport()", nLogBefore), std::string::npos);

    // The point (60, 40) lies on the card that is left, so the same message path now ends in an
    // opened report.
    Click(pCards->GetSafeHwnd(), 60, 40);
    PumpUntilIdle();
    EXPECT_NE(Log().find("OpenOrderReport()", nLogBefore), std::string::npos) << "a held card opens its report";

    m_pMgr->SendMessage(0x5CA);
    EXPECT_FALSE(pList->IsWindowVisible()) << "the report button toggles it";
}

} // namespace
