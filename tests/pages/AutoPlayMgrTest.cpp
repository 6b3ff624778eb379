/*
 * Checks the store of auto-play lists: its file format, its look-ups and edits, the list each
 * window has chosen, and the rewriting of folder addresses in the file. The tests build lists with
 * NewList, hand them to an AutoPlayMgr and read the results back through it or from the file's raw
 * bytes. Files live in a temporary folder of each test, so no test sees another's lists.
 */
#include "pages/AutoPlayMgr.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

CString FolderOf(const zultest::CTempFolder& folder)
{
    return folder.Path().c_str();
}

// Binary mode keeps line ends as they are on disk, which the comparisons of exact bytes need.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read at once.
void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The caller gets a bare pointer and must pass it to a manager that accepts it or free it itself.
// Two items become P0 with P0.mup and time 5, and P1 with P1.mup and time 6.
CAutoPlayList* NewList(const CString& strName, const CString& strID, int nItems)
{
    auto* pList = new CAutoPlayList;
    pList->SetName(strName);
    pList->SetID(strID);
    for (int i = 0; i < nItems; ++i) {
        CString strPage;
        strPage.Format("P%d", i);
        pList->AddItem(strPage, strPage + ".mup", 5 + i);
    }
    return pList;
}

} // namespace

// The file is written byte for byte, any name reads back, and a second save
// of what was read gives the same bytes.
TEST(AutoPlayMgr, SavesTheFileExactlyAndReadsItBackUnchanged)
{
    zultest::CTempFolder folder;
    AutoPlayMgr mgr;
    // The file puts attributes in single quotes, so the apostrophe in this name would end the
    // value early if it were not escaped.
    CAutoPlayList* pList = NewList("Tom's & <Jerry>", "ID-1", 0);
    pList->AddItem("A \"quoted\" page", "C:\\Pages\\Board.mup", 15);
    mgr.AddList(pList);
    mgr.AddList(NewList("Empty", "ID-2", 0));
    ASSERT_TRUE(mgr.Save(FolderOf(folder)));
    // The spaces around the equals signs and before the closing brackets are part of the expected
    // format; a list without items still gets its opening and closing lines.
    const std::string golden = "<AutoPlayList>\n"
                               "\t<List Name = 'Tom&apos;s &amp; &lt;Jerry&gt;' ID = 'ID-1' >\n"
                               "\t\t<Item Name = 'A &quot;quoted&quot; page' Url = 'C:\\Pages\\Board.mup' Time = '15' />\n"
                               "\t</List>\n"
                               "\t<List Name = 'Empty' ID = 'ID-2' >\n"
                               "\t</List>\n"
                               "</AutoPlayList>\n";
    EXPECT_EQ(ReadAll(folder.File("AutoPlayList.xml")), golden);

    AutoPlayMgr read;
    ASSERT_TRUE(read.Load(FolderOf(folder)));
    ASSERT_EQ(read.GetCount(), 2);
    CAutoPlayList* pRead = NULL;
    ASSERT_TRUE(read.GetList(0, &pRead));
    EXPECT_STREQ(pRead->GetName(), "Tom's & <Jerry>");
    CAutoPlayItem item;
    ASSERT_TRUE(pRead->GetItem(0, item));
    EXPECT_EQ(item, CAutoPlayItem("A \"quoted\" page", "C:\\Pages\\Board.mup", 15));
    ASSERT_TRUE(read.GetList(1, &pRead));
    EXPECT_EQ(pRead->GetItemCount(), 0);
    // Saving over the same file shows that escapes are undone on reading: otherwise the ampersand
    // would come back as &amp;amp; in the second save.
    ASSERT_TRUE(read.Save(FolderOf(folder)));
    EXPECT_EQ(ReadAll(folder.File("AutoPlayList.xml")), golden);
}

// A missing or broken file leaves no lists; a save into a missing folder
// fails and keeps nothing half-written.
TEST(AutoPlayMgr, AFileThatCannotBeReadOrWrittenLeavesNoLists)
{
    zultest::CTempFolder folder;
    AutoPlayMgr mgr;
    // The manager holds a list before the load, so the count of 0 afterwards shows that a failed
    // load also drops what was there.
    mgr.AddList(NewList("Wall", "W", 1));
    EXPECT_FALSE(mgr.Load(FolderOf(folder)));
    EXPECT_EQ(mgr.GetCount(), 0);
    // The text breaks off inside the List tag, so it exists but does not parse.
    WriteAll(folder.File("AutoPlayList.xml"), "<AutoPlayList><List Name='x'");
    EXPECT_FALSE(mgr.Load(FolderOf(folder)));
    EXPECT_EQ(mgr.GetCount(), 0);
    mgr.AddList(NewList("Wall", "W", 1));
    EXPECT_FALSE(mgr.Save(FolderOf(folder) + "\\missing"));
}

// Look-ups by ID and name, and the lists' own edits, answer FALSE or -1 out
// of range and change nothing then.
TEST(AutoPlayMgr, FindsListsByIdAndNameAndRefusesWhatIsNotThere)
{
    AutoPlayMgr mgr;
    EXPECT_FALSE(mgr.AddList(NULL));
    mgr.AddList(NewList("A", "ID-A", 2));
    mgr.AddList(NewList("B", "ID-B", 1));
    EXPECT_EQ(mgr.FindListByID("ID-B"), 1);
    EXPECT_EQ(mgr.FindListByID(""), -1);
    EXPECT_EQ(mgr.FindListByID("ID-C"), -1);
    CString strName, strID;
    EXPECT_TRUE(mgr.GetListNameByID("ID-A", strName));
    EXPECT_STREQ(strName, "A");
    EXPECT_FALSE(mgr.GetListNameID(2, strName, strID));
    EXPECT_TRUE(mgr.IsNameUsed("B"));
    EXPECT_FALSE(mgr.IsNameUsed("b"));
    EXPECT_FALSE(mgr.RemoveListByID(""));
    // A refused list stays with the caller, so the unique_ptr frees it. Were the manager to keep
    // it as well, it would be freed twice.
    std::unique_ptr<CAutoPlayList> pStray(NewList("stray", "S", 0));
    // With two lists the places are 0 and 1, so 2 is the first one out of range.
    EXPECT_FALSE(mgr.SetList(2, pStray.get()));
    EXPECT_FALSE(mgr.SetList(0, NULL));
    CAutoPlayList* pList = NULL;
    EXPECT_FALSE(mgr.GetList(0, NULL));
    ASSERT_TRUE(mgr.GetListByID("ID-A", &pList));
    EXPECT_FALSE(pList->RemoveItem(2));
    // Removing P0 moves P1 from place 1 to place 0, where the next read finds it.
    EXPECT_TRUE(pList->RemoveItem(0));
    CAutoPlayItem item;
    ASSERT_TRUE(pList->GetItem(0, item));
    EXPECT_STREQ(item.GetName(), "P1");
    // The cast picks the overload that takes an item pointer; a null item adds nothing, and the
    // count stays 1.
    pList->AddItem(static_cast<const CAutoPlayItem*>(NULL));
    EXPECT_EQ(pList->GetItemCount(), 1);
}

// A window's choice is a place in the lists: replacing a list keeps the
// windows on that place, deleting one drops the choices of it and moves
// those behind it along.
TEST(AutoPlayMgr, ChoicesFollowTheirListsWhenOthersAreDeleted)
{
    AutoPlayMgr mgr;
    mgr.AddList(NewList("A", "ID-A", 1));
    mgr.AddList(NewList("B", "ID-B", 1));
    mgr.AddList(NewList("C", "ID-C", 1));
    EXPECT_EQ(mgr.GetChosenList(1), -1);
    // Windows 1, 2 and 3 choose places 0, 1 and 2, which puts one choice before the list deleted
    // below, one on it and one behind it.
    mgr.SetChosenList(1, 0);
    mgr.SetChosenList(2, 1);
    mgr.SetChosenList(3, 2);
    ASSERT_TRUE(mgr.ReplaceListByID("ID-B", NewList("B", "ID-B", 3)));
    EXPECT_EQ(mgr.GetChosenList(2), 1);
    ASSERT_TRUE(mgr.RemoveListByID("ID-B"));
    // Place 1 is gone: the choice of 0 stays, the choice of 1 becomes -1, and the choice of 2
    // becomes 1, which still means ID-C.
    EXPECT_EQ(mgr.GetChosenList(1), 0);
    EXPECT_EQ(mgr.GetChosenList(2), -1);
    EXPECT_EQ(mgr.GetChosenList(3), 1);
    CString strName, strID;
    ASSERT_TRUE(mgr.GetListNameID(mgr.GetChosenList(3), strName, strID));
    EXPECT_STREQ(strID, "ID-C");
    // The ID no longer exists, so the replacement is refused and remains the test's to free.
    std::unique_ptr<CAutoPlayList> pGone(NewList("B", "ID-B", 1));
    EXPECT_FALSE(mgr.ReplaceListByID("ID-B", pGone.get()));
}

// Groups of 8, 4, 4, 4 and 12 hexadecimal digits, the third in lower case
// and of version 4.
TEST(AutoPlayMgr, NewListIdsAreRandomGuidTexts)
{
    // In the pattern X stands for an upper-case digit and x for a lower-case one; the hyphens and
    // the 4 must match as they are. A change of case would alter the text that look-ups by ID
    // compare.
    const std::string pattern = "XXXXXXXX-XXXX-4xxx-XXXX-XXXXXXXXXXXX";
    const std::string id(AutoPlayMgr::NewListID());
    ASSERT_EQ(id.size(), pattern.size()) << id;
    for (size_t i = 0; i < id.size(); ++i) {
        const char ch = id[i];
        switch (pattern[i]) {
        case 'X': EXPECT_TRUE(isdigit(ch) || (ch >= 'A' && ch <= 'F')) << id; break;
        case 'x': EXPECT_TRUE(isdigit(ch) || (ch >= 'a' && ch <= 'f')) << id; break;
        default: EXPECT_EQ(ch, pattern[i]) << id; break;
        }
    }
    EXPECT_NE(id, std::string(AutoPlayMgr::NewListID()));
}

// Every line is trimmed and has the old folder replaced; a last line
// without its line end stays as it was.
TEST(AutoPlayMgr, ReplaceInFileRewritesTheAddressesOfTheOldFolder)
{
    zultest::CTempFolder folder;
    // The last line has no line end and also names the old folder, to show how such a line is
    // treated.
    WriteAll(folder.File("AutoPlayList.xml"), "<AutoPlayList>\n"
                                              "\t<List Name = 'W' ID = '1' >\n"
                                              "\t\t<Item Name = 'A' Url = 'C:\\User\\Page\\A.mup' Time = '5' />\n"
                                              "\t\t<Item Name = 'B' Url = 'C:\\Other\\B.mup' Time = '5' />\n"
                                              "\t</List>\n"
                                              "</AutoPlayList>\n"
                                              "  <!-- C:\\User -->");
    // An empty new folder must change nothing. If it removed the old one, the next call would find
    // no address to replace.
    AutoPlayMgr::ReplaceInFile("C:\\User", "", FolderOf(folder));
    // The new folder contains the old one, so the replaced text must not be searched again, or
    // acc7 would be added repeatedly.
    AutoPlayMgr::ReplaceInFile("C:\\User", "C:\\User\\acc7", FolderOf(folder));
    // The tabs are gone, and the last line keeps its leading spaces and its old folder but gains a
    // line end.
    EXPECT_EQ(ReadAll(folder.File("AutoPlayList.xml")), "<AutoPlayList>\n"
                                                        "<List Name = 'W' ID = '1' >\n"
                                                        "<Item Name = 'A' Url = 'C:\\User\\acc7\\Page\\A.mup' Time = '5' />\n"
                                                        "<Item Name = 'B' Url = 'C:\\Other\\B.mup' Time = '5' />\n"
                                                        "</List>\n"
                                                        "</AutoPlayList>\n"
                                                        "  <!-- C:\\User -->\n");
    AutoPlayMgr mgr;
    ASSERT_TRUE(mgr.Load(FolderOf(folder)));
    CAutoPlayList* pList = NULL;
    ASSERT_TRUE(mgr.GetList(0, &pList));
    EXPECT_EQ(pList->GetItemCount(), 2);
}
