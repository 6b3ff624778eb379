// A report data kind's share of the saved column layout (segments written,
// replaced, appended and read back), the kinds' tag lists, and the fill
// that keeps the scroll place.
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportDataBase.h"
#include "trade/reports/ReportLayoutTags.h"
#include "trade/reports/ZulReportPaintManager.h"

#include "outside/muUtil/StrUtil.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kKind[] = "CFXOPTOffsetQueryData";

// The offsets kind's columns, filled with nRows rows or failing.
class CTestKind : public CReportDataBase {
public:
    using CReportDataBase::CReportDataBase;

    void SaveLayout() override
    {
        m_strLayout = MergeLayoutSegment(m_strLayout, MakeLayoutSegment(kKind, std::string("/") + kKind, GetColumnTags()),
            kKind, std::string("/") + kKind);
    }
    CString GetTitle() override { return "offsets"; }
    void ApplyColors(ColorSchemePtr) override {}
    COLORREF GetSummaryColor(UINT, ColorSchemePtr, BOOL) override { return 0; }
    std::vector<std::string> GetColumnTags() override { return GetReportColumnTags(kKind); }
    BOOL InitPaintManager() override
    {
        m_pReport->SetPaintManager(new CZulReportPaintManager());
        return TRUE;
    }
    BOOL InitColumns() override
    {
        const std::vector<std::string> tags = GetColumnTags();
        auto [segment, nAt] = FindLayoutSegment(m_strLayout, kKind, std::string("/") + kKind);
        std::vector<BOOL> visible(tags.size(), TRUE);
        if (nAt != std::string::npos)
            visible = ParseLayoutVisibility(segment, tags);
        for (size_t i = 0; i < tags.size(); ++i) {
            auto* pColumn = m_pReport->AddColumn(new CXTPReportColumn(static_cast<int>(i), tags[i].c_str(), 50));
            pColumn->SetVisible(visible[i]);
            pColumn->SetSortIncreasing(FALSE);
        }
        ApplyLayoutSort(nAt != std::string::npos ? ParseLayoutSort(segment, tags) : std::make_pair(-1, 0));
        return TRUE;
    }
    BOOL FillRecords(COrderHelper*, CStockkeyPoolMgr*, ColorSchemePtr) override
    {
        if (!m_bFillWorks)
            return FALSE;
        for (int i = 0; i < m_nRows; ++i) {
            auto* pRecord = new CXTPReportRecord();
            for (size_t c = 0; c < GetColumnTags().size(); ++c)
                pRecord->AddItem(new CXTPReportRecordItemText("1"));
            m_pReport->AddRecord(pRecord);
        }
        return TRUE;
    }

    std::string m_strLayout;
    int m_nRows = 3;
    BOOL m_bFillWorks = TRUE;
};

class ReportDataBaseTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "report", WS_POPUP | WS_VISIBLE, 0, 0, 700, 300, nullptr, nullptr));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 300), &m_window, 9703));
        m_sortWord = CStrUtil::LoadResourceString(50003).GetString();
        ASSERT_FALSE(m_sortWord.empty());
    }
    void TearDown() override
    {
        m_report.DestroyWindow();
        m_window.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    std::string Segment(const std::string& flags, const std::string& sort)
    {
        return std::string(kKind) + "," + flags + m_sortWord + "," + sort + ",/" + kKind + ";";
    }

    CWnd m_window;
    CAuthMatchReportCtrl m_report;
    std::string m_sortWord;
};

const char kAllShown[] = "CONTRACT,1,MATCHDATE,1,AUTHNO,1,MATCHNO,1,BS,1,MATCHPRICE,1,MATCHVOL,1,OFFSETPL,1,";
const char kDateHidden[] = "CONTRACT,1,MATCHDATE,0,AUTHNO,1,MATCHNO,1,BS,1,MATCHPRICE,1,MATCHVOL,1,OFFSETPL,1,";

}

TEST_F(ReportDataBaseTest, SegmentsAreWrittenReplacedAndAppended)
{
    CTestKind kind(&m_report, nullptr);
    ASSERT_TRUE(kind.InitReport());
    kind.SaveLayout();
    EXPECT_EQ(kind.m_strLayout, Segment(kAllShown, "0_"));

    m_report.GetColumns()->Find(1)->SetVisible(FALSE);
    kind.ApplyLayoutSort({ 5, -1 });
    kind.SaveLayout();
    EXPECT_EQ(kind.m_strLayout, Segment(kDateHidden, "-1_MATCHPRICE"));

    // Another kind's segment stays; this kind's moves to the end.
    const std::string other = "CMatchQueryData,NO,1,/CMatchQueryData;";
    kind.m_strLayout = other + kind.m_strLayout;
    kind.SaveLayout();
    EXPECT_EQ(kind.m_strLayout, other + Segment(kDateHidden, "-1_MATCHPRICE"));

    // An open tag without its close tag is no segment: the next save appends.
    const std::string broken = std::string(kKind) + ",CONTRACT,0,";
    kind.m_strLayout = broken;
    kind.SaveLayout();
    EXPECT_EQ(kind.m_strLayout, broken + Segment(kDateHidden, "-1_MATCHPRICE"));
}

TEST_F(ReportDataBaseTest, SavedLayoutRestoresVisibilityAndSort)
{
    const struct {
        const char* pszCase;
        std::string sort;
        int nSortItem;
        BOOL bIncreasing;
    } cases[] = {
        { "decreasing", "-1_MATCHPRICE", 5, FALSE },
        { "increasing", "1_BS", 4, TRUE },
        { "no sort", "0_", -1, FALSE },
        { "unknown tag", "1_PRICE", -1, FALSE },
        { "direction 0", "0_BS", -1, FALSE },
        { "tag inside a longer one", "1_MATCH", -1, FALSE },
    };
    for (const auto& c : cases) {
        m_report.ClearReport();
        CTestKind kind(&m_report, nullptr);
        kind.m_strLayout = "CMatchQueryData,NO,1,/CMatchQueryData;" + Segment(kDateHidden, c.sort);
        ASSERT_TRUE(kind.InitReport()) << c.pszCase;
        EXPECT_FALSE(m_report.GetColumns()->Find(1)->IsVisible()) << c.pszCase;
        EXPECT_TRUE(m_report.GetColumns()->Find(2)->IsVisible()) << c.pszCase;
        CXTPReportColumnOrder* pOrder = m_report.GetColumns()->GetSortOrder();
        if (c.nSortItem < 0) {
            EXPECT_EQ(pOrder->GetCount(), 0) << c.pszCase;
            continue;
        }
        ASSERT_EQ(pOrder->GetCount(), 1) << c.pszCase;
        EXPECT_EQ(pOrder->GetAt(0)->GetItemIndex(), c.nSortItem) << c.pszCase;
        EXPECT_EQ(pOrder->GetAt(0)->IsSortedIncreasing(), c.bIncreasing) << c.pszCase;
    }
    EXPECT_EQ(CReportDataBase::ParseLayoutSort("nothing here", GetReportColumnTags(kKind)), std::make_pair(-1, 0));
}

TEST_F(ReportDataBaseTest, LoadDataKeepsTheScrollPlaceAndAFailedFillLeavesTheRowsRemoved)
{
    CTestKind kind(&m_report, nullptr);
    ASSERT_TRUE(kind.InitReport());
    kind.m_nRows = 200;
    ASSERT_TRUE(kind.LoadData(nullptr, nullptr, nullptr, SB_THUMBTRACK, 37, TRUE));
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 200);
    EXPECT_EQ(m_report.GetTopRowIndex(), 37);
    ASSERT_TRUE(kind.LoadData(nullptr, nullptr, nullptr, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 200);
    EXPECT_EQ(m_report.GetTopRowIndex(), 0);

    kind.m_bFillWorks = FALSE;
    EXPECT_FALSE(kind.LoadData(nullptr, nullptr, nullptr, SB_BOTTOM, -1, TRUE));
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 0);
}

TEST(ReportLayoutTags, KindsListTheirColumnsBetweenOpenAndCloseTags)
{
    const std::vector<std::string>& list = GetReportTagList("CMatchStatisticsByBSData");
    EXPECT_EQ(list, (std::vector<std::string> { "CMatchStatisticsByBSData", "STOCK", "BSTYPE", "MATCHPRICE", "MATCHVOL",
                        "MATCHAMOUNT", "RTPRICE", "/CMatchStatisticsByBSData" }));
    EXPECT_EQ(GetReportColumnTags("CMatchSortDataTime").size(), 13u);
    EXPECT_TRUE(GetReportTagList("CNoSuchData").empty());
}
