#include "tests/panes/quote/QuotePaneFixture.h"

#include "app/util/TitleColumnSet.h"
#include "outside/MUSProxy/MUSProxyConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class QuotePaneMessagesTest : public CQuotePaneFixture {
protected:
    static std::vector<BYTE> Command(int nCode, const char* pszText, BOOL bTerminated = TRUE)
    {
        std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
        std::memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
        std::strcpy(reinterpret_cast<char*>(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        if (!bTerminated)
            std::memset(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET, 'x', MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET);
        return record;
    }

    static void Notify(CQuotePaneWnd* pPane, WPARAM nKind, const std::vector<BYTE>& record)
    {
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, nKind, reinterpret_cast<LPARAM>(record.data()));
    }

    void SaveTitle(const char* pszFields, int nCycle)
    {
        ASSERT_TRUE(m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", nCycle, pszFields));
    }

    const CTitleColumnSet* Title() { return m_pPane->GetGridTitle(); }
};

} // namespace

TEST_F(QuotePaneMessagesTest, ATitleSavedElsewhereChangesThePanesColumns)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    ASSERT_EQ(Title()->GetColumnCount(), 3);

    // Nothing differs: nothing to do.
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetColumnCount(), 3);

    SaveTitle("1;2;48;79", 0);
    // A text that runs past the record is no command.
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, "", FALSE));
    EXPECT_EQ(Title()->GetColumnCount(), 3);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetColumnCount(), 4);
    EXPECT_EQ(m_pPane->HeaderField(3), 79);
    ASSERT_NE(m_pPane->GetGrid(0)->GetColumn(3), nullptr);

    // The cycle time alone: the same columns, the new time.
    SaveTitle("1;2;48;79", 7);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetCycleTime(), 7);
    EXPECT_EQ(Title()->GetColumnCount(), 4);
    EXPECT_EQ(m_pPane->m_data.m_strTitleListID, "T_TEST");

    // A deleted title gives way to the default one, which the page keeps.
    ASSERT_TRUE(m_hub.GetTitleMgr()->DeleteTitle("T_TEST"));
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    std::unique_ptr<CMUTitle> pDefault(m_hub.GetTitleMgr()->GetDefault());
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(Title()->GetTitleID(), pDefault->GetID());
    EXPECT_EQ(m_pPane->m_data.m_strTitleListID, pDefault->GetID());
}

TEST_F(QuotePaneMessagesTest, AColumnDeletedInOnePaneLeavesEveryPaneOfThatTitle)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;79"), nullptr);
    CTestQuotePane* pFirst = m_pPane;
    ASSERT_NE(Open(kForty, 1, 1, "1;2;48;79"), nullptr);
    pFirst->SetHitColumn(2);
    // Saved in the manager (the test's hub has no folder to write the file to).
    pFirst->EditTitleColumns(0);
    // The login server hands the broadcast back to every window.
    for (CQuotePaneWnd* pPane : {static_cast<CQuotePaneWnd*>(pFirst), static_cast<CQuotePaneWnd*>(m_pPane)}) {
        Notify(pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
        EXPECT_EQ(pPane->GetGridTitle()->GetColumnCount(), 3);
        EXPECT_EQ(pPane->HeaderField(2), 79);
    }
    pFirst->DestroyWindow();
}
