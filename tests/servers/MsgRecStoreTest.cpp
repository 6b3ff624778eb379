/*
 * Saves messages to one XML file per day and loads them back. The single test compares the start
 * of a written file byte for byte, then puts entries the loader must skip beside it and checks
 * what returns. Messages are heap objects held as plain pointers in a CPtrArray, so the test frees
 * them after saving and again after loading.
 */
#include "platform/test/ProgramFolder.h"
#include "servers/InboxMessage.h"
#include "servers/MsgRecStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

CInboxMessage* Message(const char* pszTitle, const COleDateTime& time)
{
    auto* pMsg = new CInboxMessage;
    pMsg->m_strTitle = pszTitle;
    // The padding spaces are written to the file as they are and are gone after loading.
    pMsg->m_strContent = "  收盤價更新  ";
    pMsg->m_strSource = "QVXMSG";
    pMsg->m_strSeqNo = "12";
    pMsg->m_time = time;
    pMsg->m_strID = "u01";
    pMsg->m_strIDType = "1";
    pMsg->m_strAppID = "ZUL";
    return pMsg;
}

// CPtrArray doesn't free what its pointers refer to. A null entry is fine here, as deleting null
// does nothing.
void DeleteAll(CPtrArray& ar)
{
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        delete static_cast<CInboxMessage*>(ar[i]);
    ar.RemoveAll();
}

class MsgRecStoreTest : public zultest::CProgramFolderTest {
protected:
    void SetUp() override
    {
        // Files left by an earlier run would add to the number of messages loaded.
        std::filesystem::remove_all(Folder());
        ASSERT_TRUE(CreateMsgRecFolder());
    }
    static std::string Folder() { return File("MsgRec"); }
};

} // namespace

TEST_F(MsgRecStoreTest, MessagesOfADayAppendToItsFileInOrder)
{
    CPtrArray ar;
    ar.Add(Message("第一則", COleDateTime(2023, 12, 29, 8, 0, 0)));
    ar.Add(nullptr);
    ar.Add(Message("第二則", COleDateTime(2023, 12, 29, 13, 30, 0)));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    ar.Add(Message("沒有時間", invalid));
    SaveMsgRecords(ar, "TW");
    CString strToday = COleDateTime::GetCurrentTime().Format("%Y%m%d");
    // Saving gives a message without a valid time the current one, in the caller's own object, and
    // so puts it in today's file. The null entry is skipped but stays in the array, so this
    // message is still at index 3.
    EXPECT_EQ(static_cast<CInboxMessage*>(ar[3])->m_time.GetStatus(), COleDateTime::valid);
    DeleteAll(ar);

    std::string text = zultest::ReadAll(Folder() + "/MSGREC20231229.xml");
    // The text runs on into the second message's opening tag, which shows that both share one root
    // element.
    const char kFirst[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<MsgRec>\n"
                          "\t<Msg IDType=\"1\" ID=\"u01\" AppID=\"ZUL\">\n"
                          "\t\t<Source>QVXMSG</Source>\n"
                          "\t\t<SeqNo>12</SeqNo>\n"
                          "\t\t<Title>第一則</Title>\n"
                          "\t\t<Content>  收盤價更新  </Content>\n"
                          "\t\t<Link />\n"
                          "\t\t<Time>2023-12-29 08:00:00</Time>\n"
                          "\t</Msg>\n"
                          "\t<Msg IDType=\"1\" ID=\"u01\" AppID=\"ZUL\">\n";
    EXPECT_EQ(text.substr(0, sizeof(kFirst) - 1), kFirst);
    EXPECT_NE(text.find("<Title>第二則</Title>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/MSGREC" + strToday.GetString() + ".xml"));

    // A folder and a file that does not parse are passed over.
    std::filesystem::create_directory(Folder() + "/MSGRECold");
    std::ofstream(Folder() + "/MSGREC20231201.xml") << "<MsgRec><Msg";
    // Four messages would be here if loading added to the array; three show that it replaces the
    // old content.
    ar.Add(new CInboxMessage);
    LoadMsgRecords(ar);
    ASSERT_EQ(ar.GetSize(), 3);
    std::vector<std::string> titles;
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        titles.push_back(static_cast<CInboxMessage*>(ar[i])->m_strTitle.GetString());
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string> {"沒有時間", "第一則", "第二則"}));
    // The helper gives all messages the same content and application ID, so it doesn't matter
    // which one was loaded first.
    auto* pFirst = static_cast<CInboxMessage*>(ar[0]);
    EXPECT_EQ(pFirst->m_strContent, "收盤價更新");
    EXPECT_EQ(pFirst->m_strAppID, "ZUL");
    DeleteAll(ar);
}
