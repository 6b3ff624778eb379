// The settings pages' desktop: the TW pack, the quote hub over the simulated
// market, and the outside libraries' boxes and dialogs run modal on it.
#pragma once

#include "base/AppPaths.h"
#include "modesettings/ModePropertySheet.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "platform/mfc.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/modesettings/AnsweredRun.h"
#include "tests/modesettings/SheetSteps.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <functional>
#include <memory>
#include <mutex>

class CModeSettingsDesktop : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        PrepareMarket();
        m_pStockMgr = zultest::StartStockMgrOverMarket();
        ASSERT_NE(m_pStockMgr, nullptr);
        static const MU_WINDOW_CALLS s_calls = {
            [](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
                return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
            },
            [](CWnd* pDialog) -> INT_PTR {
                if (auto* pSheet = dynamic_cast<CPropertySheet*>(pDialog))
                    return pSheet->DoModal();
                auto* pModal = dynamic_cast<CDialog*>(pDialog);
                return pModal != NULL ? pModal->DoModal() : -1;
            },
            NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    // Before the market starts, in the program folder of the test.
    virtual void PrepareMarket() {}

    // A session entitled to the exchanges listed.
    static void Login(const char* pszExchanges)
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
        session.m_values[LIF_EXCH] = pszExchanges;
    }

    // The sheet run once, STEP acting on it as a person would; the boxes
    // it shows are kept in m_run.
    INT_PTR Run(CPropertySheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }

    // The default pane item's settings of the mode of TData, made when it
    // holds none.
    template <class TData>
    static TData* DefaultSettings()
    {
        CPaneItem* pItem = GetDefaultPaneItem();
        if (pItem->GetModeData(TData::MODE) == nullptr)
            pItem->AddModeData(new TData, TData::MODE);
        return dynamic_cast<TData*>(pItem->GetModeData(TData::MODE));
    }
    // The sheet's restore-defaults then save-as-default, every question
    // answered nAnswer, SHOWN looking at the page between; then Cancel. The
    // number of questions.
    static int RestoreAndSaveDefaults(CPropertySheet& sheet, INT_PTR nAnswer, const std::function<void(HWND)>& shown)
    {
        return RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            sheetsteps::Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            shown(sheetsteps::Page(hSheet));
            sheetsteps::Press(hSheet, MODESHEET_SAVE_DEFAULT);
            sheetsteps::Press(hSheet, IDCANCEL);
        });
    }

    std::unique_ptr<CStockMgr> m_pStockMgr;
    zultest::CDialogRun m_run;
};
