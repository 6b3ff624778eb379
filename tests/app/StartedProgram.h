// The program started in this process as a newcomer starts it: a fresh
// program folder, the login dialog answered by a person (the modal
// responder), the simulated market behind the hub. What the main window shows
// once the start-up is done (kind 20) is read from its objects.
#pragma once


#include "base/AppContext.h"
#include "base/CloseChoiceDlg.h"
#include "base/AppPaths.h"
#include "charts/KChartPaneWnd.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "html/AppSettings.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "panes/quote/QuotePaneWnd.h"
#include "panes/tick/TickPaneWnd.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/ReplyServer.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "servers/ServerModules.h"
#include "tests/app/TestApp.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

const int kUserIdEdit = 6510;
const int kPasswordEdit = 6511;
const int kModalSteps = 1200;

struct CPaneShown {
    int nMode;
    std::string strSymbol;
    CPaneWnd* pWnd;
};

class CStartedProgram : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        // The settings store lives as long as the process: each start here
        // is a newcomer's first, with its first login's refresh.
        CAppSettings* pSettings = GetAppSettings();
        pSettings->~CAppSettings();
        new (pSettings) CAppSettings;
        // The shipped configuration under the name this program reads.
        CString strName = GetProgramBaseName() + ".XML";
        strName.MakeUpper();
        std::filesystem::copy_file(ZulShareFolder() + "/ZULKOR.XML", ZulWritableRoot() + "/" + strName.GetString());
        UseOwnPageServer();
    }
    void TearDown() override
    {
        Exit();
        ZulSetModalResponder(nullptr);
        CHeadlessDesktop::TearDown();
        ZulResetAppPaths();
    }

    // The information pages come from a page server of this test program,
    // never from one the machine runs on the shipped port: the shipped
    // mu.ini in the program folder, naming that server as its HTML host.
    static void UseOwnPageServer()
    {
        static zultest::CReplyServer s_pages;
        s_pages.SetReply("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 26\r\n\r\n"
                         "<html><body></body></html>");
        const std::string strShipped = "127.0.0.1:47380";
        const std::string strOwn = s_pages.Url("").substr(std::string("http://").size());
        std::string strIni = zultest::ReadAll(ZulShareFolder() + "/mu.ini");
        for (size_t at = strIni.find(strShipped); at != std::string::npos; at = strIni.find(strShipped, at))
            strIni.replace(at, strShipped.size(), strOwn);
        std::ofstream(ZulWritableRoot() + "/mu.ini", std::ios::binary) << strIni;
    }

    // Starts the program, logs in through its dialog and runs it until
    // READY holds or a minute of its time has passed.
    bool Start(const std::function<bool()>& ready)
    {
        // Each time a dialog's loop idles: boxes are answered, the login
        // dialog is filled in once, and the clock moves on for the login and
        // the first refresh, which wait on it.
        AnswerAsAPerson(kUserIdEdit, &m_bLoggedIn, [](HWND hDlg) {
            ::SetWindowText(::GetDlgItem(hDlg, kUserIdEdit), "newcomer");
            ::SetWindowText(::GetDlgItem(hDlg, kPasswordEdit), "secret");
        });
        m_bStarted = m_app->InitInstance() != FALSE;
        if (!m_bStarted)
            return false;
        for (int i = 0; i < 300 && !ready(); ++i) {
            PumpUntilIdle();
            AdvanceTime(100);
        }
        PumpUntilIdle();
        return ready();
    }

    // Each time a dialog's loop idles: boxes are kept and answered, the
    // dialog holding nEditID is filled in by FILL and confirmed once
    // (*pbFilled), and the clock moves on for what the dialogs wait on.
    void AnswerAsAPerson(int nEditID, bool* pbFilled, std::function<void(HWND)> fill)
    {
        ZulSetModalResponder([this, nEditID, pbFilled, fill](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text.GetString());
                m_captions.push_back(request.caption.GetString());
                *pResult = IDOK;
                return true;
            }
            if (::GetDlgItem(request.hwnd, nEditID) != NULL && !*pbFilled) {
                *pbFilled = true;
                fill(request.hwnd);
                ::PostMessage(request.hwnd, WM_COMMAND, IDOK, 0);
                return false;
            }
            if (++m_nModalSteps > kModalSteps) {
                *pResult = 0;
                return true;
            }
            AdvanceClock(100);
            return false;
        });
    }

    // As the program ends: the windows close, the manager's end posts the
    // quit that ends the message loop, then the instance exits.
    void Exit()
    {
        if (!m_bStarted)
            return;
        m_bStarted = false;
        if (CFrameMgr* pMgr = GetAppContext()->GetFrameMgr())
            pMgr->CloseAll();
        for (int i = 0; i < 500 && GetAppContext()->GetFrameMgr() != nullptr; ++i)
            AdvanceTime(100);
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        m_app->ExitInstance();
    }

    CMainFrame* MainFrame() const
    {
        CFrameMgr* pMgr = GetAppContext()->GetFrameMgr();
        return pMgr != nullptr && pMgr->GetMainFrameCount() > 0 ? pMgr->GetMainFrameAt(0) : nullptr;
    }
    std::string FrameTitle() const
    {
        CString strTitle;
        if (CMainFrame* pFrame = MainFrame())
            pFrame->GetWindowText(strTitle);
        return strTitle.GetString();
    }
    CmuDoc* ActiveDoc() const
    {
        CMainFrame* pFrame = MainFrame();
        return pFrame != nullptr ? pFrame->GetActivePageDocument() : nullptr;
    }
    std::string ActiveAddress() const
    {
        CmuDoc* pDoc = ActiveDoc();
        return pDoc != nullptr ? pDoc->GetAddress().GetString() : std::string();
    }
    std::string ActiveTitle() const
    {
        CmuDoc* pDoc = ActiveDoc();
        return pDoc != nullptr ? pDoc->GetTitle().GetString() : std::string();
    }
    CPageViewWnd* ActivePage() const
    {
        CMainFrame* pFrame = MainFrame();
        CmuView* pView = pFrame != nullptr ? pFrame->GetActivePageView() : nullptr;
        return pView != nullptr ? pView->GetPageViewWnd() : nullptr;
    }
    std::vector<CPaneShown> PanesShown() const
    {
        std::vector<CPaneShown> panes;
        CPageViewWnd* pPage = ActivePage();
        for (int i = 0; pPage != nullptr && i < pPage->GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = pPage->GetPaneFrame(i);
            CPaneItem* pItem = pFrame != nullptr ? pFrame->GetActiveItem() : nullptr;
            CModeData* pData = pItem != nullptr ? pItem->GetActiveModeData() : nullptr;
            CString strSymbol;
            if (pData != nullptr)
                pData->GetSymbolID(&strSymbol);
            // The tick pane follows its sync group: its subscribed symbol.
            auto* pTick = pFrame != nullptr ? dynamic_cast<CTickPaneWnd*>(pFrame->GetActivePaneWnd()) : nullptr;
            if (strSymbol.IsEmpty() && pTick != nullptr && pTick->GetStockKey() != nullptr)
                pTick->GetStockKey()->GetFieldString(MU_FIELD_ID, strSymbol);
            panes.push_back({pItem != nullptr ? pItem->GetMode() : -1, strSymbol.GetString(),
                pFrame != nullptr ? pFrame->GetActivePaneWnd() : nullptr});
        }
        return panes;
    }
    template <class TPane>
    TPane* PaneOfMode(int nMode) const
    {
        for (const CPaneShown& pane : PanesShown())
            if (pane.nMode == nMode)
                return dynamic_cast<TPane*>(pane.pWnd);
        return nullptr;
    }
    // When REQUEST is a second window's close choice: it is answered "only
    // this window".
    static bool CloseThisWindowOnly(const CModalRequest& request)
    {
        if (request.kind != ZUL_MODAL_DIALOG || ::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY) == NULL)
            return false;
        ::SendMessage(::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY), BM_CLICK, 0, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return true;
    }
    // The home page with the table's rows and the chart's bars.
    bool IsHomeShown() const
    {
        auto* pTable = PaneOfMode<CQuotePaneWnd>(4);
        auto* pChart = PaneOfMode<CKChartPaneWnd>(10);
        int nBars = 0;
        if (pChart != nullptr)
            pChart->GetRecentHistory(&nBars);
        return ActiveTitle() == "看盤" && pTable != nullptr && pTable->GetSymbolRowCount() > 0 && nBars > 0;
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    bool m_bStarted = false;
    bool m_bLoggedIn = false;
    int m_nModalSteps = 0;
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_captions;
};
