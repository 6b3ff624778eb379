#include "html/WinActReportDlg.h"

#include "app/MucMgr.h"
#include "html/AppSettings.h"
#include "outside/muTrade/Order.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

COrder* Report(int nFlags, char cSide, const char* pszSymbol = "2330.TW")
{
    auto* pOrder = new COrder;
    pOrder->m_nReportFlags = nFlags;
    pOrder->SetSide(cSide);
    pOrder->SetSymbol(pszSymbol);
    return pOrder;
}

CActReportContent Content(const char* pszHead)
{
    CActReportContent content;
    content.m_strHead = pszHead;
    content.m_strLine2 = "\nS0001 1000001";
    content.m_strLine3 = "\nBuy 2330.TW";
    content.m_strTime = "09:01:02";
    return content;
}

class WinActReportDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_dlg.Create(NULL, NULL));
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    CString Caption(UINT nID)
    {
        CString strText;
        m_dlg.GetDlgItem(nID)->GetWindowText(strText);
        return strText;
    }
    int ListCount() { return static_cast<int>(m_dlg.GetDlgItem(1001)->SendMessage(LB_GETCOUNT)); }

    CWinActReportDlg m_dlg;
};

TEST(ActReportEntryTest, ReportFlagsAndSideGiveTheCardsKindAndCategory)
{
    struct Case {
        int nFlags;
        char cSide;
        int nCategory;
        int nKind;
    };
    const Case cases[] = {
        {MUT_RPT_FILL, 'B', 2, 3}, {MUT_RPT_FILL | MUT_RPT_ORDER, 'S', 2, 4}, {MUT_RPT_FILL, 'X', 2, 5},
        {MUT_RPT_ORDER, 'B', 1, 1}, {MUT_RPT_NEW, 'S', 1, 2}, {MUT_RPT_LIKENEW, ' ', 1, 5},
        {MUT_RPT_FAILED, 'B', 1, 6}, {MUT_RPT_CANCEL, 'B', 0, 0}, {0, 'S', 0, 0},
    };
    for (const Case& c : cases) {
        ActReportEntry entry;
        entry.m_pOrder.reset(Report(c.nFlags, c.cSide));
        entry.m_strLine2 = "xBuy";
        entry.Classify();
        EXPECT_EQ(entry.m_nCategory, c.nCategory) << c.nFlags;
        EXPECT_EQ(entry.m_nKind, c.nKind) << c.nFlags;
        EXPECT_STREQ(entry.m_strLine2, "xBuy");
    }
    ActReportEntry other;
    other.m_pOrder.reset(Report(0, 'B', ""));
    other.m_strLine2 = "xBuy";
    other.Classify();
    EXPECT_STREQ(other.m_strLine2, "Buy") << "another report without a symbol loses one more character";
}

TEST_F(WinActReportDlgTest, ABurstOfReportsIsOneRefreshNewestFirstAndTheFilterCountsEveryCard)
{
    m_dlg.AddReport(Report(MUT_RPT_ORDER, 'B'), Content("taken"));
    m_dlg.AddReport(Report(MUT_RPT_FILL, 'B'), Content("filled"));
    EXPECT_TRUE(m_dlg.IsDirty()) << "the captions wait for the timer";
    EXPECT_EQ(ListCount(), 2);
    ASSERT_NE(m_dlg.GetShownReport(0), nullptr);
    EXPECT_STREQ(m_dlg.GetShownReport(0)->m_strTitle, "filled");
    EXPECT_STREQ(m_dlg.GetShownReport(0)->m_strLine1, "S0001 1000001") << "without the break";
    m_dlg.SendMessage(WM_TIMER, 101);
    EXPECT_FALSE(m_dlg.IsDirty());
    EXPECT_STREQ(Caption(1101), LoadResString(64990) + " 2");
    EXPECT_STREQ(Caption(1102), LoadResString(64991) + " 1");
    EXPECT_STREQ(Caption(1103), LoadResString(64992) + " 1");

    m_dlg.SetFilter(CWinActReportDlg::FILTER_FILLS);
    m_dlg.AddReport(Report(MUT_RPT_ORDER, 'S'), Content("second taken"));
    EXPECT_EQ(m_dlg.GetShownCount(), 1) << "an order report is kept but not shown";
    m_dlg.RefreshReport();
    EXPECT_STREQ(Caption(1102), LoadResString(64991) + " 2");
    EXPECT_EQ(m_dlg.GetReportCount(), 3);

    COrder* pFill = m_dlg.GetShownReport(0)->m_pOrder.get();
    const LPARAM lCard = reinterpret_cast<LPARAM>(m_dlg.GetShownReport(0));
    ASSERT_TRUE(m_dlg.DeleteReport(0));
    EXPECT_FALSE(m_dlg.DeleteReport(0));
    EXPECT_EQ(m_dlg.FindOrder(lCard), nullptr) << "a deleted card opens nothing";
    EXPECT_EQ(m_dlg.GetReportCount(), 2) << "out of the counts at once";
    EXPECT_NE(pFill, nullptr);
    m_dlg.SetFilter(CWinActReportDlg::FILTER_ALL);
    EXPECT_EQ(m_dlg.GetShownCount(), 2);
    EXPECT_STREQ(Caption(1103), LoadResString(64992));
    EXPECT_EQ(ListCount(), 2);
}

TEST_F(WinActReportDlgTest, TheMenuItemsTurnTheirReportKindAndTheNotificationsOnAndOff)
{
    struct Case {
        int nKind;
        int nAuto;
        int nWarn;
        int nAutoAfter;
        int nWarnAfter;
    };
    const Case cases[] = {
        {1, 2, 2, 0, 0}, {1, 2, 3, 2, 1}, {0, 0, 0, 2, 1}, {0, 2, 2, 2, 3}, {0, 2, 1, 0, 0}, {1, 0, 1, 2, 3},
    };
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    for (const Case& c : cases) {
        CAppSettings::SetActReportAuto(c.nAuto);
        CAppSettings::SetActReportWarn(c.nWarn);
        CWinActReportDlg::ToggleWarnKind(c.nKind);
        EXPECT_EQ(CAppSettings::GetActReportAuto(), c.nAutoAfter) << c.nKind << c.nAuto << c.nWarn;
        EXPECT_EQ(CAppSettings::GetActReportWarn(), c.nWarnAfter) << c.nKind << c.nAuto << c.nWarn;
    }
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportWarn(nWarn);
}

} // namespace
