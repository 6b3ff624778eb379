/*
 * Checks how a title, a list of columns with three lines of field ids each, is read by line and
 * column and compared with the manager it came from. Each test puts a CTitleColumnSet on the
 * fixture's manager, selects a title and queries it. The set keeps the title as it was when
 * selected, so later edits in the manager show up as differences.
 */
#include "base/TitleColumnSet.h"

#include "outside/muTitle/MUTitleMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TitleColumnSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_mgr.Init(""));
        CMUTitle title("MINE", "我的報價", 5, FALSE);
        title.AddTitleField({{5, -1, -1}});
        title.AddTitleField({{-1, 7, -1}});
        title.AddTitleField({{10, 0, 48}});
        ASSERT_TRUE(m_mgr.AddNewTitle(&title));
    }

    CMUTitleMgr m_mgr;
};

} // namespace

TEST_F(TitleColumnSetTest, ALineWithoutAFieldShowsTheNearestOneAbove)
{
    CTitleColumnSet set(nullptr, &m_mgr);
    ASSERT_TRUE(set.SelectByID("MINE"));
    EXPECT_EQ(set.GetTitleID(), "MINE");
    EXPECT_EQ(set.GetColumnCount(), 3);
    EXPECT_EQ(set.GetCycleTime(), 5);
    EXPECT_EQ(set.GetLineCount(), 3);
    struct Case {
        int nLine, nColumn, nField;
    };
    for (const Case& c : {Case{0, 0, 5}, Case{1, 0, 5}, Case{2, 0, 5}, Case{0, 1, 0}, Case{1, 1, 7}, Case{2, 1, 7},
             Case{1, 2, 10}, Case{2, 2, 48}, Case{0, 3, 0}, Case{0, -1, 0}}) {
        EXPECT_EQ(set.GetFieldID(c.nLine, c.nColumn), c.nField) << c.nLine << "," << c.nColumn;
    }
    CString strName;
    EXPECT_GT(set.GetFieldName(1, 0, strName), 0);
    EXPECT_EQ(strName, m_mgr.GetFieldName(5));
    // A place without a field returns 0 and clears the text, so the name from the call before does
    // not linger.
    EXPECT_EQ(set.GetFieldName(0, 1, strName), 0);
    EXPECT_TRUE(strName.IsEmpty());
}

TEST_F(TitleColumnSetTest, LineCountIsTheLowestUsedLine)
{
    CMUTitle flat("FLAT", "一行", 0, FALSE);
    flat.AddTitleField({{1, 0, 0}});
    flat.AddTitleField({{2, -1, -1}});
    ASSERT_TRUE(m_mgr.AddNewTitle(&flat));
    CTitleColumnSet set(nullptr, &m_mgr);
    ASSERT_TRUE(set.SelectByID("FLAT"));
    EXPECT_EQ(set.GetLineCount(), 1);

    CTitleColumnSet none(nullptr, &m_mgr);
    EXPECT_EQ(none.GetLineCount(), 0);
    EXPECT_EQ(none.GetColumnCount(), 0);
    EXPECT_EQ(none.GetFieldID(0, 0), 0);
    EXPECT_TRUE(none.GetTitleID().IsEmpty());
}

TEST_F(TitleColumnSetTest, HasFieldMatchesWholeFieldIdsOnly)
{
    CTitleColumnSet set(nullptr, &m_mgr);
    ASSERT_TRUE(set.SelectByID("MINE"));
    EXPECT_TRUE(set.HasField(10));
    EXPECT_TRUE(set.HasField(48));
    EXPECT_TRUE(set.HasField(7));
    EXPECT_FALSE(set.HasField(1)) << "10 is shown, not 1";
    EXPECT_FALSE(set.HasField(4)) << "48 is shown, not 4";
    // MINE's columns contain 0 and -1, but as blanks, so neither counts as a field.
    EXPECT_FALSE(set.HasField(0));
    EXPECT_FALSE(set.HasField(-1));

    CTitleColumnSet empty(nullptr, &m_mgr);
    empty.HoldTitle(std::make_unique<CMUTitle>("E", "空", 0, FALSE));
    EXPECT_FALSE(empty.HasField(5));
}

TEST_F(TitleColumnSetTest, AnUnknownPlaceOrIdFallsBackToTheDefaultTitle)
{
    // The caller owns the title that GetDefault returns, hence the unique_ptr.
    std::unique_ptr<CMUTitle> pDefault(m_mgr.GetDefault());
    ASSERT_NE(pDefault, nullptr);
    CTitleColumnSet set(nullptr, &m_mgr);
    // The count is one past the last valid place.
    ASSERT_TRUE(set.SelectByIndex(m_mgr.GetCount()));
    EXPECT_EQ(set.GetTitleID(), pDefault->GetID());
    ASSERT_TRUE(set.SelectByID("NOSUCH"));
    EXPECT_EQ(set.GetTitleID(), pDefault->GetID());
    ASSERT_TRUE(set.SelectByIndex(m_mgr.GetCount() - 1));
    EXPECT_EQ(set.GetTitleID(), "MINE");

    CTitleColumnSet orphan(nullptr, nullptr);
    EXPECT_FALSE(orphan.SelectByID("MINE"));
    EXPECT_FALSE(orphan.SelectByIndex(0));
}

TEST_F(TitleColumnSetTest, ComparedWithTheManagerItTellsWhatChanged)
{
    CTitleColumnSet set(nullptr, &m_mgr);
    ASSERT_TRUE(set.SelectByID("MINE"));
    // Neither output is ever set to -1 here, so the zeros below prove that the call wrote them.
    int nCycle = -1;
    int nFields = -1;
    EXPECT_TRUE(set.IsSameAsManager(&nCycle, &nFields));
    EXPECT_EQ(nCycle, 0);
    EXPECT_EQ(nFields, 0);

    std::unique_ptr<CMUTitle> pSaved(m_mgr.GetTitle("MINE"));
    pSaved->SetCycleTime(9);
    // Adding a title under an ID already present updates the manager's title, while the set still
    // holds a cycle time of 5.
    ASSERT_TRUE(m_mgr.AddNewTitle(pSaved.get()));
    EXPECT_FALSE(set.IsSameAsManager(&nCycle, &nFields));
    EXPECT_EQ(nCycle, 1);
    EXPECT_EQ(nFields, 0);

    const MUTitleField changed = {{5, 6, -1}};
    ASSERT_TRUE(pSaved->ChangeTitleField(0, &changed));
    // With the cycle time back at 5, only the changed first column is left as a difference.
    pSaved->SetCycleTime(5);
    ASSERT_TRUE(m_mgr.AddNewTitle(pSaved.get()));
    EXPECT_FALSE(set.IsSameAsManager(&nCycle, &nFields));
    EXPECT_EQ(nCycle, 0);
    EXPECT_EQ(nFields, 1);

    pSaved->AddTitleField({{80, 0, 0}});
    ASSERT_TRUE(m_mgr.AddNewTitle(pSaved.get()));
    EXPECT_FALSE(set.IsSameAsManager(&nCycle, &nFields));
    EXPECT_EQ(nFields, 1);

    ASSERT_TRUE(m_mgr.DeleteTitle("MINE"));
    // A deleted title gives FALSE with both flags 0, which sets it apart from an edited one.
    EXPECT_FALSE(set.IsSameAsManager(&nCycle, &nFields));
    EXPECT_EQ(nCycle, 0);
    EXPECT_EQ(nFields, 0);
}
