/*
 * Checks the title manager without its dialogs: which titles it offers, who owns them, what it
 * refuses and what survives in its folder. A title is a list of columns of up to three field
 * numbers, written as text with commas inside a column and semicolons between columns. The restart
 * tests save with one manager in an inner block and read with a second one over the same folder
 * after the first is gone.
 */
#include "outside/muTitle/MUTitleMgr.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

// Builds a title of two columns whose field list reads "2,1,0;48,78,80". A 0 marks an unused place
// in a column.
CMUTitle MakeTitle(LPCTSTR id, int cycle)
{
    CMUTitle title(id, "我的報價", cycle, FALSE);
    title.AddTitleField({{2, 1, 0}});
    title.AddTitleField({{48, 78, 80}});
    return title;
}

} // namespace

TEST(MUTitleMgr, DefaultsAreHandedOutAsCopiesTheCallerOwns)
{
    CMUTitleMgr mgr;
    ASSERT_TRUE(mgr.Init(""));
    ASSERT_GE(mgr.GetCount(), 1);
    // The caller must delete what GetDefault and GetTitle return, hence the unique_ptr here and in
    // the tests below.
    std::unique_ptr<CMUTitle> first(mgr.GetDefault());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsSystemTitle());
    std::unique_ptr<CMUTitle> again(mgr.GetTitle(first->GetID()));
    ASSERT_NE(again, nullptr);
    // Two calls give two objects with equal content, so changing one does not touch the other.
    EXPECT_NE(first.get(), again.get());
    EXPECT_FALSE(*first != *again);

    // The -1 values show that GetTitleField really wrote the field.
    MUTitleField field = {{-1, -1, -1}};
    ASSERT_TRUE(first->GetTitleField(0, &field));
    EXPECT_GT(field.m_nField[0], 0);
    // Valid indexes run from 0 to GetCount() - 1, for columns as for titles.
    EXPECT_FALSE(first->GetTitleField(first->GetCount(), &field));
    EXPECT_EQ(mgr.GetTitle(mgr.GetCount()), nullptr);
    EXPECT_EQ(mgr.GetTitle("NOSUCH"), nullptr);
    CMUTitle* out = nullptr;
    EXPECT_FALSE(mgr.GetTitle(-1, &out));
    // A failed call leaves the out pointer null, so there is nothing to delete.
    EXPECT_EQ(out, nullptr);
}

TEST(MUTitleMgr, UserTitlesSurviveARestartAndSystemTitlesStay)
{
    zultest::CTempFolder folder;
    {
        CMUTitleMgr mgr;
        ASSERT_TRUE(mgr.Init(folder.Path().c_str()));
        int systemCount = mgr.GetCount();
        CMUTitle mine = MakeTitle("USER1", 5);
        EXPECT_TRUE(mgr.AddNewTitle(&mine));
        // A system title cannot be replaced or deleted.
        std::unique_ptr<CMUTitle> system(mgr.GetTitle(0));
        // It carries a system title's id, so adding it would replace that title. The count below
        // grows by one only, for USER1.
        CMUTitle forged = MakeTitle(system->GetID(), 1);
        EXPECT_FALSE(mgr.AddNewTitle(&forged));
        EXPECT_FALSE(mgr.DeleteTitle(system->GetID()));
        EXPECT_EQ(mgr.GetCount(), systemCount + 1);
        ASSERT_TRUE(mgr.SaveTitleList());
    }
    CMUTitleMgr mgr;
    ASSERT_TRUE(mgr.Init(folder.Path().c_str()));
    std::unique_ptr<CMUTitle> loaded(mgr.GetTitle("USER1"));
    ASSERT_NE(loaded, nullptr);
    CMUTitle expected = MakeTitle("USER1", 5);
    // CMUTitle is compared with != only, so equality is written as its negation.
    EXPECT_FALSE(*loaded != expected);
    EXPECT_EQ(loaded->GetFieldList(), "2,1,0;48,78,80");
    EXPECT_EQ(loaded->GetCycleTime(), 5);

    CMUTitle changed;
    changed.Copy(*loaded);
    // Copy makes the two equal; the cycle time alone is then enough to make them differ.
    changed.SetCycleTime(9);
    EXPECT_TRUE(changed != *loaded);
}

TEST(MUTitleMgr, ASystemTitlesEditedColumnsSurviveARestart)
{
    zultest::CTempFolder folder;
    CString strID;
    {
        CMUTitleMgr mgr;
        ASSERT_TRUE(mgr.Init(folder.Path().c_str()));
        std::unique_ptr<CMUTitle> system(mgr.GetTitle(0));
        ASSERT_TRUE(system->IsSystemTitle());
        strID = system->GetID();
        CMUTitle edited = MakeTitle(strID, 0);
        // Edited system columns have their own way in, as AddNewTitle refuses a system id. This
        // call in turn refuses an id that is not a system title's.
        EXPECT_TRUE(mgr.SaveSysTitleList(&edited));
        CMUTitle user = MakeTitle("USER1", 0);
        EXPECT_FALSE(mgr.SaveSysTitleList(&user)) << "not a system title";
        EXPECT_TRUE(mgr.AddNewTitle(&user));
        ASSERT_TRUE(mgr.SaveTitleList());
    }
    CMUTitleMgr mgr;
    ASSERT_TRUE(mgr.Init(folder.Path().c_str()));
    std::unique_ptr<CMUTitle> loaded(mgr.GetTitle(strID));
    ASSERT_NE(loaded, nullptr);
    // The title read back takes the edited columns but remains a system title.
    EXPECT_TRUE(loaded->IsSystemTitle());
    EXPECT_EQ(loaded->GetFieldList(), "2,1,0;48,78,80");
    std::unique_ptr<CMUTitle> other(mgr.GetTitle(1));
    EXPECT_NE(other->GetFieldList(), loaded->GetFieldList()) << "the other system titles keep the library's columns";
    std::unique_ptr<CMUTitle> user(mgr.GetTitle("USER1"));
    EXPECT_NE(user, nullptr);
}

TEST(MUTitleMgr, AnUnreadableTitleFileFailsInit)
{
    zultest::CTempFolder folder;
    // The XML breaks off inside a tag. The temporary stream is closed at the end of the statement,
    // so the text is on disk before Init reads it.
    std::ofstream(folder.File(MU_TITLE_FILE)) << "<Titles><Title";
    CMUTitleMgr mgr;
    EXPECT_FALSE(mgr.Init(folder.Path().c_str()));
    // The system titles still serve.
    EXPECT_GE(mgr.GetCount(), 1);
}

TEST(MUTitleMgr, EveryGroupedFieldHasANameWithinTheFieldCount)
{
    // Init is not called: the field groups and names are there without it.
    CMUTitleMgr mgr;
    CStringArray names;
    CUIntArray ids;
    ASSERT_GT(mgr.GetFieldGroupNames(names, ids), 0);
    // The two arrays run side by side, names[i] belonging to ids[i].
    ASSERT_EQ(names.GetSize(), ids.GetSize());
    for (INT_PTR group = 0; group < ids.GetSize(); group++) {
        CUIntArray fields;
        EXPECT_TRUE(mgr.GetFieldGroupContent(static_cast<int>(ids[group]), fields)) << names[group].GetString();
        for (INT_PTR i = 0; i < fields.GetSize(); i++) {
            EXPECT_FALSE(mgr.GetFieldName(static_cast<int>(fields[i])).IsEmpty());
            EXPECT_LE(static_cast<int>(fields[i]), mgr.GetFieldCount());
        }
    }
    EXPECT_EQ(mgr.GetFieldName(48), "成交");
    // A number without a field gives an empty name and no error.
    EXPECT_TRUE(mgr.GetFieldName(899).IsEmpty());
}

TEST(MUTitleMgr, APagesTitleTextsBecomeAUserTitle)
{
    CMUTitleMgr mgr;
    ASSERT_TRUE(mgr.Init(""));
    // This form takes the columns as text, in the same format that GetFieldList returns.
    ASSERT_TRUE(mgr.AddNewTitle("P1", "頁面欄位", 5, "1,2,0;48,52,78"));
    std::unique_ptr<CMUTitle> title(mgr.GetTitle("P1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetName(), "頁面欄位");
    EXPECT_EQ(title->GetCycleTime(), 5);
    EXPECT_EQ(title->GetFieldList(), "1,2,0;48,52,78");
    EXPECT_FALSE(title->IsSystemTitle());
    // A title needs an id; an empty one is refused.
    EXPECT_FALSE(mgr.AddNewTitle("", "x", 10, "1,0,0"));
}
