#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "servers/RefreshDlg.h"
#include "servers/RefreshPageDlg.h"
#include "servers/RefreshWaitDlg.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <initializer_list>

namespace {

// A server that confirms only exchange 1.
class CExchangeOnePage : public CRefreshPageDlg {
public:
    explicit CExchangeOnePage(CWnd* pParent) : CRefreshPageDlg(kExchanges, pParent) {}

protected:
    BOOL RefreshSymbols(const CUIntArray& arExch, CUIntArray& arDone) override
    {
        if (arExch.GetSize() > 0 && arExch[0] == 1)
            arDone.Add(1);
        return arDone.GetSize() > 0;
    }
};

CString ExchangeName(UINT nExch)
{
    char* pRecords = NULL;
    int nCount = 0;
    EXPECT_TRUE(ZNGetExch(&pRecords, &nCount, 1));
    CString strName = CRefreshPageDlg::ExchangeNameOf(pRecords, nCount, nExch);
    ZNFreeBuffer(pRecords);
    return strName;
}

class RefreshDlgTest : public CQuoteFeedTest {
protected:
    // Leaves only the given items checked.
    static void CheckOnly(CRefreshPageDlg& page, std::initializer_list<DWORD_PTR> items)
    {
        auto* pList = static_cast<CCheckListBox*>(page.GetDlgItem(IDC_REFRESH_LIST));
        for (int i = 0; i < pList->GetCount(); ++i) {
            DWORD_PTR data = pList->GetItemData(i);
            pList->SetCheck(i, std::find(items.begin(), items.end(), data) != items.end() ? 1 : 0);
        }
    }

};

TEST_F(RefreshDlgTest, ExchangesTheServerDidNotConfirmFailTheRefreshAndAreNotListed)
{
    CExchangeOnePage page(Parent());
    ASSERT_TRUE(page.Create(IDD_REFRESH_PAGE, Parent()));
    CheckOnly(page, {1, 3});
    ASSERT_TRUE(page.CollectSelection());
    EXPECT_EQ(page.GetSelectedExchanges().GetSize(), 2);
    EXPECT_FALSE(page.DoRefresh());
    EXPECT_EQ(page.BuildResultText(), ExchangeName(1) + "\r\n");
    page.DestroyWindow();
}

TEST_F(RefreshDlgTest, ConfirmedSettingTablesAreListedByTheirLabelsAndNothingSelectedRefuses)
{
    CRefreshPageDlg page(CRefreshPageDlg::kSettings, Parent());
    ASSERT_TRUE(page.Create(IDD_REFRESH_PAGE, Parent()));
    CheckOnly(page, {REFRESH_SETTING_A, REFRESH_SETTING_B});
    ASSERT_TRUE(page.CollectSelection());
    EXPECT_TRUE(page.DoRefresh());
    EXPECT_EQ(page.BuildResultText(), LoadResString(37127) + "\r\n" + LoadResString(37128) + "\r\n");

    CheckOnly(page, {});
    int boxes = 0;
    DuringModalLoops({[&] {
        ++boxes;
        ::PostMessage(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
    }});
    EXPECT_FALSE(page.CollectSelection());
    EXPECT_EQ(boxes, 1);
    page.DestroyWindow();
}

TEST_F(RefreshDlgTest, TheDialogsButtonsAreThemedAndItsTabsHaveNoScrollButtons)
{
    CRefreshDlg dlg(Parent());
    DuringModalLoops({[&] {
        EXPECT_NE(dlg.GetRefreshButton().GetSafeHwnd(), nullptr);
        EXPECT_NE(dlg.GetRefreshButton().GetXButtonStyle() & BS_XT_THEMED, 0u);
        CXTPTabControl& tabs = dlg.GetTabs();
        EXPECT_EQ(tabs.GetPaintManager()->GetAppearance(), xtpTabAppearancePropertyPageSelected);
        EXPECT_EQ(tabs.GetPaintManager()->GetPadding(), CSize(7, 4));
        EXPECT_EQ(tabs.FindNavigateButton(xtpTabNavigateButtonLeft)->GetFlags(), xtpTabNavigateButtonNone);
        EXPECT_EQ(tabs.FindNavigateButton(xtpTabNavigateButtonRight)->GetFlags(), xtpTabNavigateButtonNone);
        EXPECT_EQ(tabs.GetItemCount(), 3);
        dlg.PostMessage(WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(RefreshDlgTest, CancellingAHeldRefreshEndsTheWaitDialogAndTheWorker)
{
    ZNSimHoldRefresh(TRUE);
    CRefreshDlg dlg(Parent());
    BOOL bWorkerEnded = FALSE;
    DuringModalLoops({
        [&] { dlg.PostMessage(WM_COMMAND, IDC_REFRESH_START, 0); },
        [&] {
            while (ZNSimGetHeldRefreshCount() == 0)
                std::this_thread::yield();
            ASSERT_NE(dlg.GetWaitDlg(), nullptr);
            SaveWindowPng(dlg.GetWaitDlg()->GetSafeHwnd(), "refresh-wait");
            dlg.GetWaitDlg()->PostMessage(WM_COMMAND, IDC_REFRESH_CANCEL, 0);
        },
        [&] {
            bWorkerEnded = !dlg.IsWorkerRunning() && dlg.GetWaitDlg() == nullptr;
            dlg.PostMessage(WM_COMMAND, IDOK, 0);
        },
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bWorkerEnded);
    EXPECT_EQ(ZNSimGetHeldRefreshCount(), 0);
}

} // namespace
