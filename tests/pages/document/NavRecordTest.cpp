/*
 * Checks that a page record owns the stored copy of its state: when the record is destroyed, the
 * entry it names leaves the temporary store.
 */
#include "pages/document/NavRecord.h"

#include "base/AppPaths.h"
#include "pages/store/TempPageStore.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class NavRecordTest : public zultest::CProgramFolderTest {
protected:
    static void SetUpTestSuite()
    {
        CProgramFolderTest::SetUpTestSuite();
        GetAppPaths()->Init(NULL);
        ::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL);
    }
};

// Loading serves as the test for existence; the content read is dropped.
BOOL Stored(LPCTSTR pszName)
{
    CMemFile file;
    CString strErr;
    return CTempPageStore::Instance().LoadFile(pszName, &file, strErr);
}

} // namespace

TEST_F(NavRecordTest, ARecordTakesItsSavedStateWithIt)
{
    CString strName = GetAppPaths()->MakeTempFileName();
    CMemFile file;
    file.Write("<Page/>", 7);
    CString strErr;
    ASSERT_TRUE(CTempPageStore::Instance().InsertFile(strName, &file, strErr));
    {
        // The inner scope ends the record's life, so the entry can be checked just before and just
        // after.
        CPageUrl url;
        url.Parse("page://A");
        CNavRecord record(url, "A");
        record.SetStateName(strName);
        ASSERT_TRUE(Stored(strName));
    }
    EXPECT_FALSE(Stored(strName));
}
