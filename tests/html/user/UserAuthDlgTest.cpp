/*
 * Compares an entitlement dialog's rows with rows built straight from the server's own lists.
 * SetUp writes known entitlements into the shared session before it creates the dialog, and
 * TearDown clears them again so that no later test inherits them. Rows reads what the dialog
 * shows, while the expected rows come from the raw exchange or news records. Menu messages switch
 * between the two lists. The remaining tests try to alter the filled list and ask the pager for
 * its height.
 */
#include "html/user/UserAuthDlg.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

const int kListID = 6640;
const int kCaptionID = 6643;
const int kMenuID = 6641;
const int kPagerID = 6682;

// One line of the dialog's list, compared in all four fields so that a wrong check mark or date
// fails as surely as a wrong name.
struct Row {
    CString strName;
    BOOL bChecked;
    CString strStart;
    CString strEnd;
    bool operator==(const Row& other) const
    {
        return strName == other.strName && bChecked == other.bChecked && strStart == other.strStart
            && strEnd == other.strEnd;
    }
};

// Lets the test framework print rows readably when two lists differ.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.strName.GetString() << " " << row.bChecked << " " << row.strStart.GetString() << "-"
               << row.strEnd.GetString();
}

// The entitlements the stand-in hands out for the simulated account.
class UserAuthDlgTest : public CQuoteFeedTest {
protected:
    void SetUp() override
    {
        CQuoteFeedTest::SetUp();
        {
            CMUSSession& session = CMUSSession::Get();
            // The inner block releases the lock before the dialog is created, so creation never
            // runs while this thread holds it.
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.m_bLogin = TRUE;
            // 65539 is exchange 3 taken as 16 bits.
            session.m_values[LIF_EXCH] = "65539,1";
            session.m_values[LIF_NEWS] = "sim";
        }
        // Taken once so the expected dates can be built from it: in 2026 an entitled row runs from
        // 20260101 to 20261231.
        m_strYear = CTime::GetCurrentTime().Format("%Y");
        ASSERT_TRUE(m_dlg.Create(CUserAuthDlg::IDD, Parent()));
    }
    void TearDown() override
    {
        // The dialog goes first, while the session still holds the values it was opened with.
        m_dlg.DestroyWindow();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.m_bLogin = FALSE;
            session.m_values.clear();
        }
        CQuoteFeedTest::TearDown();
    }
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        CSizedListCtrl& list = m_dlg.GetList();
        // Names and dates start at column 1; the check state is read separately through GetCheck.
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back({list.GetItemText(i, 1), list.GetCheck(i), list.GetItemText(i, 2), list.GetItemText(i, 3)});
        return rows;
    }
    // The server's exchanges in its order, checked where entitled.
    std::vector<Row> ExpectedExchanges()
    {
        // The call fills in a buffer that the caller must give back with ZNFreeBuffer. The names
        // are copied into the rows before that happens.
        char* pList = NULL;
        int nCount = 0;
        EXPECT_TRUE(ZNGetExch(&pList, &nCount, 1));
        std::vector<Row> rows;
        for (int i = 0; i < nCount; ++i) {
            // Records are ZN_EXCH_SIZE bytes apart, so the step is computed on the char pointer
            // and not by indexing ZNExchInfo.
            const auto* pInfo = reinterpret_cast<const ZNExchInfo*>(pList + i * ZN_EXCH_SIZE);
            // These ids mirror the session's "65539,1": 65539 is 65536 + 3, which leaves 3 in 16
            // bits.
            const BOOL bEntitled = pInfo->m_nExchID == 1 || pInfo->m_nExchID == 3;
            rows.push_back({pInfo->m_szName, bEntitled, bEntitled ? m_strYear + "0101" : "",
                bEntitled ? m_strYear + "1231" : ""});
        }
        ZNFreeBuffer(pList);
        return rows;
    }
    CString Caption()
    {
        CString strText;
        m_dlg.GetDlgItemText(kCaptionID, strText);
        return strText;
    }

    CUserAuthDlg m_dlg;
    CString m_strYear;
};

TEST_F(UserAuthDlgTest, ExchangesShowInTheServersOrderWithTheirEntitlements)
{
    const std::vector<Row> expected = ExpectedExchanges();
    // Two ids are entitled, so a longer list also exercises rows without a check mark or dates.
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(Rows(), expected);
    CString strExchanges;
    strExchanges.LoadString(37100);
    EXPECT_NE(Caption().Find(strExchanges), -1);
    EXPECT_EQ(m_dlg.GetMenu().GetCount(), 2);
}

// Provider codes match whatever their case; the menu's choice rebuilds the
// list, and a choice of nothing or from another list changes nothing.
TEST_F(UserAuthDlgTest, TheMenuSwitchesToTheNewsProvidersAndBack)
{
    const std::vector<Row> exchanges = Rows();
    // Both messages arrive while the exchanges are showing, so a wrongly accepted one would be
    // visible as changed rows. The second carries a valid choice but another list's ID.
    m_dlg.SendMessage(XTWM_MENULISTBOX_ITEM, static_cast<WPARAM>(-1), kMenuID);
    m_dlg.SendMessage(XTWM_MENULISTBOX_ITEM, 1, kMenuID + 1);
    EXPECT_EQ(Rows(), exchanges);

    m_dlg.SendMessage(XTWM_MENULISTBOX_ITEM, 1, kMenuID);
    char* pList = NULL;
    int nCount = 0;
    ASSERT_TRUE(ZNGetNewsProviderInfos(&pList, &nCount));
    std::vector<Row> providers;
    for (int i = 0; i < nCount; ++i) {
        const auto* pInfo = reinterpret_cast<const ZNNewsProvider*>(pList + i * sizeof(ZNNewsProvider));
        // The session holds "sim" in lower case, so the provider has to be matched without regard
        // to case.
        const BOOL bEntitled = CString(pInfo->m_szCode).CompareNoCase("SIM") == 0;
        providers.push_back({pInfo->m_szName, bEntitled, bEntitled ? m_strYear + "0101" : "",
            bEntitled ? m_strYear + "1231" : ""});
    }
    ZNFreeBuffer(pList);
    // A single provider would not show that the others stay unchecked.
    ASSERT_GT(providers.size(), 1u);
    EXPECT_EQ(Rows(), providers);
    CString strProviders;
    strProviders.LoadString(37099);
    EXPECT_NE(Caption().Find(strProviders), -1);

    m_dlg.SendMessage(XTWM_MENULISTBOX_ITEM, 0, kMenuID);
    EXPECT_EQ(Rows(), exchanges);
}

TEST_F(UserAuthDlgTest, TheFilledListCannotBeChanged)
{
    CSizedListCtrl& list = m_dlg.GetList();
    const std::vector<Row> before = Rows();
    for (int i = 0; i < list.GetItemCount(); ++i) {
        // Each row is asked to flip its check mark and to become selected; the list must refuse
        // both, leaving the rows equal and no selected index.
        list.SetCheck(i, !list.GetCheck(i));
        list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(UserAuthDlgTest, ThePagerIsTwoIconsHighForEachItem)
{
    // The calculation request is built by hand and sent to the dialog, which writes its answer
    // into iHeight.
    NMPGCALCSIZE calc = {};
    calc.hdr.hwndFrom = m_dlg.GetPager().GetSafeHwnd();
    calc.hdr.idFrom = kPagerID;
    calc.hdr.code = PGN_CALCSIZE;
    calc.dwFlag = PGF_CALCHEIGHT;
    m_dlg.SendMessage(WM_NOTIFY, kPagerID, reinterpret_cast<LPARAM>(&calc));
    // Two menu items at two icon heights each: with 32-pixel icons that is 2 * 2 * 32 = 128.
    EXPECT_EQ(calc.iHeight, 2 * 2 * ::GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(m_dlg.GetPager().GetChildHeight(), calc.iHeight);
}

}
