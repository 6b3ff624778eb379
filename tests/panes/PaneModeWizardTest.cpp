/*
 * Runs the settings wizard of nine pane modes from the pane's own command and checks which
 * settings the pane holds afterwards. A table gives, for each mode, the settings to start from,
 * the edits to make in the wizard and the check to run. The test builds a fresh page for each run,
 * installs a responder that will edit and close the wizard, and then sends the command, which
 * returns once the wizard has ended. Every mode runs twice, first with Cancel and then with
 * Finish.
 */
#include "panes/PaneFrame.h"

#include "charts/compare/EffectModeData.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muCommon/muCommon.h"
#include "panes/AdvModeData.h"
#include "panes/BarModeData.h"
#include "panes/PaneItem.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/news/NewsModeData.h"
#include "panes/option/OptionModeData.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/sector/SectorModeData.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/PaneDesktop.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

const CRect kWholePage(1, 1, 399, 299);

// A control's notification to the sheet's shown page, as the control sends it.
void Notify(CPropertySheet* pSheet, int nID, UINT nCode)
{
    // The page is looked up on every call, so after a Next the notification goes to the page then
    // shown.
    HWND hPage = pSheet->GetActivePage()->GetSafeHwnd();
    ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hPage, nID)));
}

// CB_SETCURSEL changes the selection without telling the parent, so the notification has to follow
// by hand or the page would not react to the choice. nItem counts from 0.
void Choose(CPropertySheet* pSheet, int nID, int nItem, UINT nCode = CBN_SELCHANGE)
{
    ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), nID), CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    Notify(pSheet, nID, nCode);
}

// The pane menu's wizards of the index bar, the advance/decline chart, the
// option chain, the bid/ask pane, the signals, the sectors, the performance
// chart, the news pane and the quick report over a page of one pane of that mode.
class PaneModeWizardTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        // The default item is shared beyond this fixture, so it is reset here and again in
        // TearDown; settings left in it by one test could otherwise show up in another.
        GetDefaultPaneItem()->SetDefault();
        m_pStockMgr = zultest::StartStockMgrOverMarket();
        ASSERT_NE(m_pStockMgr, nullptr);
    }
    void TearDown() override
    {
        // The responder goes first because its callback holds this fixture. The global manager
        // pointer is cleared before the manager is freed, so it is not left dangling, and the base
        // class comes down last.
        m_pResponder.reset();
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        GetDefaultPaneItem()->SetDefault();
        CPaneDesktop::TearDown();
    }
    // The wizard gets EDIT on its first settings page, then Finish or Cancel.
    void Answer(const std::function<void(CPropertySheet*)>& edit, bool bFinish)
    {
        // The old responder is dropped before the new one is built. With the assignment alone, the
        // new one would be constructed while the old one was still installed.
        m_pResponder.reset();
        // The callback runs after Answer has returned, when the command opens the wizard. It
        // therefore copies edit and bFinish instead of referring to them, and the responder lives
        // in a member.
        m_pResponder = std::make_unique<CScopedModalResponder>([=, this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                // Boxes are answered with OK so that the run cannot hang on one, and counted so
                // that the test can demand none at the end.
                ++m_nBoxes;
                *pResult = IDOK;
                return true;
            }
            auto* pSheet = dynamic_cast<CWizardPropertySheet*>(CWnd::FromHandle(request.hwnd));
            // A modal window that is not the wizard is cancelled without running the edit, so on
            // Finish the check then finds the settings unchanged and fails.
            if (pSheet == nullptr) {
                *pResult = IDCANCEL;
                return true;
            }
            edit(pSheet);
            if (bFinish)
                pSheet->PressButton(PSBTN_FINISH);
            else
                pSheet->SendMessage(WM_COMMAND, IDCANCEL, 0);
            // False leaves the sheet to run and close through the button just pressed, while the
            // branches above return true with a result of their own.
            return false;
        });
    }

    std::unique_ptr<CScopedModalResponder> m_pResponder;
    // The signal pages offer the alerts of the hub's catalogue.
    std::unique_ptr<CStockMgr> m_pStockMgr;
    int m_nBoxes = 0;
};

} // namespace

// What the pages edit reaches the pane's settings on Finish, over the
// mode's defaults; Cancel leaves the pane's own settings as they were.
TEST_F(PaneModeWizardTest, EachModesPagesReachThePaneOnFinishOnly)
{
    // own gives the pane settings that differ from what the edit produces, so check can tell the
    // two apart. Its bool is true after Finish.
    struct Case {
        int nMode;
        std::function<void(CModeData*)> own;
        std::function<void(CPropertySheet*)> edit;
        std::function<void(CModeData*, bool)> check;
    };
    // Mode 3 shows the pattern: the pane starts with id 7, Cancel keeps 7, and picking index 2 in
    // the combo box gives id 3 on Finish.
    const std::vector<Case> cases = {
        {2,
            [](CModeData* p) {
                CUIntArray ids;
                ids.Add(5);
                static_cast<CBarModeData*>(p)->SetBarIDs(ids);
            },
            [](CPropertySheet* pSheet) {
                Choose(pSheet, 1242, 1, CBN_SELENDOK);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1202), LB_SETCURSEL, 0, 0);
                Notify(pSheet, 1101, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                const CUIntArray& ids = static_cast<CBarModeData*>(p)->GetBarIDs();
                // After Finish the list is 3 and 101. The pane's own 5 is gone, since the wizard
                // starts from the mode's defaults and not from the pane's list. A failed ASSERT
                // leaves only this lambda, so the remaining cases still run.
                ASSERT_EQ(ids.GetSize(), bFinished ? 2 : 1);
                EXPECT_EQ(ids[0], bFinished ? 3u : 5u);
                if (bFinished) {
                    EXPECT_EQ(ids[1], 101u);
                }
            }},
        {3, [](CModeData* p) { static_cast<CAdvModeData*>(p)->SetAdvID(7); },
            [](CPropertySheet* pSheet) { Choose(pSheet, 1242, 2); },
            [](CModeData* p, bool bFinished) { EXPECT_EQ(static_cast<CAdvModeData*>(p)->GetAdvID(), bFinished ? 3 : 7); }},
        {6, [](CModeData* p) { static_cast<COptionModeData*>(p)->SetShowQuote(0); },
            [](CPropertySheet* pSheet) {
                // The switch is on a later page, and GetActivePage finds it only after Next has
                // been pressed.
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1181), BM_SETCHECK, BST_CHECKED, 0);
                // BM_SETCHECK only changes the box's state and sends no click, so the page is
                // notified separately here and in the cases below.
                Notify(pSheet, 1181, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                EXPECT_EQ(static_cast<COptionModeData*>(p)->GetShowQuote(), bFinished ? 1 : 0);
            }},
        {8,
            [](CModeData* p) {
                auto* pData = static_cast<CSignalModeData*>(p);
                // The pane starts with no conditions, so a size of 0 after Cancel shows that
                // nothing came through, against 6 after Finish.
                pData->SetCondition({});
                CStringArray alerts;
                alerts.Add("AL000001.TW");
                pData->SetAlertSelectIDs(alerts);
                pData->SetAlertIDs(alerts);
            },
            [](CPropertySheet* pSheet) {
                for (int i = 0; i < 2; ++i)
                    pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1184), BM_SETCHECK, BST_CHECKED, 0);
                Notify(pSheet, 1184, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                const std::vector<AlertCondItem>& conditions = *static_cast<CSignalModeData*>(p)->GetCondition();
                // The size is asserted first because conditions[1] below would be out of bounds on
                // an empty list.
                ASSERT_EQ(conditions.size(), bFinished ? 6u : 0u);
                if (bFinished) {
                    EXPECT_EQ(conditions[1].bEnabled, 1);
                    EXPECT_EQ(conditions[1].values, std::vector<int>{3});
                }
            }},
        {9, [](CModeData* p) { static_cast<CSectorModeData*>(p)->SetShowHeader(1); },
            [](CPropertySheet* pSheet) {
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1188), BM_SETCHECK, BST_UNCHECKED, 0);
                Notify(pSheet, 1188, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                EXPECT_EQ(static_cast<CSectorModeData*>(p)->GetShowHeader(), bFinished ? 0 : 1);
            }},
        {16,
            [](CModeData* p) {
                static_cast<CEffectModeData*>(p)->SetDrawGrid(0);
                static_cast<CEffectModeData*>(p)->SetFreqType(0);
            },
            [](CPropertySheet* pSheet) {
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                Choose(pSheet, 1242, 2);
                // This second Next leaves the page with the frequency choice. Both edits must
                // still arrive on Finish, so the choice has to outlast the page change.
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1181), BM_SETCHECK, BST_CHECKED, 0);
                Notify(pSheet, 1181, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                EXPECT_EQ(static_cast<CEffectModeData*>(p)->GetDrawGrid(), bFinished ? 1 : 0);
                EXPECT_EQ(static_cast<CEffectModeData*>(p)->GetFreqType(), bFinished ? 2 : 0);
            }},
        {7, [](CModeData* p) { static_cast<CBidAskModeData*>(p)->SetShowCol(1, 0); },
            [](CPropertySheet* pSheet) {
                pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1185), BM_SETCHECK, BST_UNCHECKED, 0);
                Notify(pSheet, 1185, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                auto* pData = static_cast<CBidAskModeData*>(p);
                // Column 1 was hidden by the pane and column 0 is unchecked in the wizard. Cancel
                // leaves 1 and 0; Finish gives 0 and 1, column 1 being shown again because the
                // defaults replace the pane's own choice.
                EXPECT_EQ(pData->GetShowCol(0), bFinished ? 0 : 1);
                EXPECT_EQ(pData->GetShowCol(1), bFinished ? 1 : 0);
            }},
        {11, [](CModeData* p) { static_cast<CNewsModeData*>(p)->SetShowTitle(1); },
            [](CPropertySheet* pSheet) {
                ::SendMessage(::GetDlgItem(pSheet->GetActivePage()->GetSafeHwnd(), 1182), BM_SETCHECK, BST_UNCHECKED, 0);
                Notify(pSheet, 1182, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                EXPECT_EQ(static_cast<CNewsModeData*>(p)->GetShowTitle(), bFinished ? 0 : 1);
            }},
        {15, [](CModeData* p) { static_cast<CQuickReportModeData*>(p)->SetLayout(0); },
            [](CPropertySheet* pSheet) {
                // BM_SETCHECK on one radio button does not clear the others in its group, so the
                // old choice is unchecked by hand before the new one is set.
                HWND hPage = pSheet->GetActivePage()->GetSafeHwnd();
                ::SendMessage(::GetDlgItem(hPage, 1161), BM_SETCHECK, BST_UNCHECKED, 0);
                ::SendMessage(::GetDlgItem(hPage, 1163), BM_SETCHECK, BST_CHECKED, 0);
                Notify(pSheet, 1163, BN_CLICKED);
            },
            [](CModeData* p, bool bFinished) {
                EXPECT_EQ(static_cast<CQuickReportModeData*>(p)->GetLayout(), bFinished ? 2 : 0);
            }},
    };
    for (const Case& c : cases) {
        for (bool bFinish : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.nMode << (bFinish ? ", Finish" : ", Cancel"));
            // The view of the previous run goes before the page set it shows is cleared.
            if (m_pView != nullptr)
                m_pView->DestroyWindow();
            m_pView = nullptr;
            m_pageSet.Clear(TRUE);
            CPageLayout* pPage = AddPage({kWholePage}, c.nMode);
            // The settings are made before the view opens. As a second create for a mode gives
            // null, the assertion also proves that the item is a fresh one.
            CModeData* pOwn = pPage->GetActiveItem(0)->CreateModeData(c.nMode);
            ASSERT_NE(pOwn, nullptr);
            c.own(pOwn);
            ASSERT_NE(Open(), nullptr);
            CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
            ASSERT_NE(pFrame, nullptr);
            // The responder has to be in place before the command, because SendMessage does not
            // return until the modal wizard is closed.
            Answer(c.edit, bFinish);
            pFrame->SendMessage(WM_COMMAND, PANE_SETTINGS_WIZARD_BASE + static_cast<UINT>(c.nMode), 0);
            // The item is fetched from the frame again, so the check reads what the pane uses
            // after the wizard.
            CPaneItem* pItem = pFrame->GetActiveItem();
            ASSERT_NE(pItem, nullptr);
            EXPECT_EQ(pItem->GetMode(), c.nMode);
            c.check(pItem->GetModeData(c.nMode), bFinish);
        }
    }
    EXPECT_EQ(m_nBoxes, 0);
}
