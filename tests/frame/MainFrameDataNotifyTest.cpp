/*
 * Sends the frame quote data messages and page value calls, then checks which menu groups it still
 * knows and which values it returns. The group cases share one frame, so each starts from what the
 * one before left. For page values, a key saved under 'n' is not found under 's', and a lookup
 * that finds nothing empties the caller's string.
 */
#include "quotedata/StockMgr.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class MainFrameDataNotifyTest : public CSymbolSearchFixture {
protected:
    void NotifyGroup(short nType, const char* pszID)
    {
        std::vector<char> record(sizeof(short) + 64, 0);
        std::memcpy(record.data(), &nType, sizeof(nType));
        // The copy stops at 63 bytes and the buffer starts zeroed, so the id stays terminated.
        std::strncpy(record.data() + sizeof(short), pszID, 63);
        m_pFrame->SendMessage(WM_ZUL_QUOTEDATA, 14, reinterpret_cast<LPARAM>(record.data()));
    }
};

// Only a change of a group of type 1 or 3 that a menu shows rebuilds the
// menus (which forget the keys nothing in the configuration shows).
TEST_F(MainFrameDataNotifyTest, AGroupChangeRebuildsTheMenusOnlyForAGroupAMenuShows)
{
    m_pFrame->AddMenuGroupKey(1, "X");
    m_pFrame->AddMenuGroupKey(2, "X");
    // The case that drops the key comes last, because the others need it present.
    struct {
        short nType;
        const char* pszID;
        BOOL bKept;
    } const cases[] = {{2, "X", TRUE}, {1, "Y", TRUE}, {1, "", TRUE}, {1, "X", FALSE}};
    for (const auto& c : cases) {
        NotifyGroup(c.nType, c.pszID);
        EXPECT_EQ(m_pFrame->IsMenuGroup(1, "X"), c.bKept) << c.nType << " " << c.pszID;
    }
    EXPECT_EQ(m_pFrame->SendMessage(WM_ZUL_QUOTEDATA, 11, 0), 0);
}

TEST_F(MainFrameDataNotifyTest, PageValuesBelongToTheActiveChild)
{
    m_pFrame->SetPageValue(1, "one");
    m_pFrame->SetPageValueByKey('n', "name", "named");
    CString str = "old";
    m_pFrame->GetPageValue(1, str);
    EXPECT_EQ(str, "one");
    m_pFrame->GetPageValueByKey('n', "name", str);
    EXPECT_EQ(str, "named");
    m_pFrame->GetPageValueByKey('s', "name", str);
    EXPECT_TRUE(str.IsEmpty());
    m_pFrame->GetPageValue(2, str);
    EXPECT_TRUE(str.IsEmpty());
}

} // namespace
