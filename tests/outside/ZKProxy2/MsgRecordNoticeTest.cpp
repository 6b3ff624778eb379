// A record added to a subscribed pair is announced to the message manager's
// window as kind 3, naming the pair and the new record's place; a pair that
// nobody subscribed stays quiet.
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"

#include <gtest/gtest.h>

namespace {

class MsgRecordNoticeTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_TRUE(ZKMInit(m_hWnd, NULL));
    }
    void TearDown() override
    {
        ZKFini();
        CSimMsgRecords::Get().Clear();
        ::DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    HWND m_hWnd = NULL;
};

} // namespace

TEST_F(MsgRecordNoticeTest, ASubscribedPairsNewRecordIsAnnounced)
{
    ZKSimAppendMsgRecord("RPT", "0012345", "before");
    ASSERT_EQ(ZKAddMsg("RPT", "0012345", 0), 1);
    ZKSimAppendMsgRecord("RPT", "0012345", "first");
    ZKSimAppendMsgRecord("RPT", "0099999", "not subscribed");
    std::vector<MSG> posted = zultest::TakePosted(m_hWnd, ZKM_WM_NOTIFY);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, static_cast<WPARAM>(ZKM_NOTIFY_RANGE));
    BYTE record[ZKM_NOTIFY_RECORD_SIZE] = {};
    int nKind = -1;
    ASSERT_TRUE(ZKMGetNotify(posted[0].lParam, record, &nKind));
    EXPECT_EQ(nKind, ZKM_NOTIFY_RANGE);
    EXPECT_EQ(ZKPGetText(record, ZKM_NOTIFY_MSGID_OFFSET, ZKM_NOTIFY_MSGID_SIZE), "RPT");
    EXPECT_EQ(ZKPGetText(record, ZKM_NOTIFY_MSGKEY_OFFSET, ZKM_NOTIFY_INSTANCE_OFFSET - ZKM_NOTIFY_MSGKEY_OFFSET),
        "0012345");
    EXPECT_EQ(ZKPGetInt(record, ZKM_NOTIFY_INDEX_OFFSET), 2) << "after the record held before";
    EXPECT_EQ(ZKPGetInt(record, ZKM_NOTIFY_COUNT_OFFSET), 1);
    EXPECT_FALSE(ZKMGetNotify(posted[0].lParam, record, &nKind)) << "once";
    EXPECT_EQ(ZKRemoveMsg("RPT", "0012345"), 1);
}
