// Message queries: answered from the pair's simulated records, posted to the
// window as (0, handle), full or after the status the caller has taken.
#include "outside/PostProxy/PostProxy.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kMsgID[] = "RPT";
const char kMsgKey[] = "9801234";

class MsgQueryTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CSimMsgRecords::Get().Clear();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNMsgSetNotifyWnd(m_hWnd);
    }

    void TearDown() override
    {
        ZNMsgSetNotifyWnd(NULL);
        CSimMsgRecords::Get().Clear();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    static MSGParamQuery Request(int32_t nTaken, int32_t nSequence, int32_t nDay, const char* pszKey = kMsgKey)
    {
        MSGParamQuery request {};
        strncpy(request.MsgID, kMsgID, sizeof request.MsgID - 1);
        strncpy(request.MsgKey, pszKey, sizeof request.MsgKey - 1);
        request.nStatus1 = nTaken;
        request.nStatus2 = nSequence;
        request.nStatus3 = nDay;
        return request;
    }

    // Starts a query and takes its posted answer.
    UINT Query(const MSGParamQuery& request)
    {
        UINT hQuery = 0;
        EXPECT_TRUE(ZNMQuery(&request, &hQuery));
        std::vector<MSG> posts = zultest::TakePosted(m_hWnd, ZNM_WM_QUERYREADY);
        EXPECT_EQ(posts.size(), 1u);
        if (posts.size() == 1) {
            EXPECT_EQ(posts[0].wParam, 0u);
            EXPECT_EQ(static_cast<UINT>(posts[0].lParam), hQuery);
        }
        return hQuery;
    }

    static int32_t Word(const IMSGData* pData, int nOffset)
    {
        int32_t nWord = 0;
        memcpy(&nWord, pData->GetHeader() + nOffset, sizeof nWord);
        return nWord;
    }

    static std::vector<std::string> Texts(const IMSGData* pData)
    {
        std::vector<std::string> texts;
        for (long i = 0; i < pData->GetRecordCount(); ++i)
            texts.emplace_back(reinterpret_cast<const char*>(pData->GetRecord(i)),
                strnlen(reinterpret_cast<const char*>(pData->GetRecord(i)), static_cast<size_t>(pData->GetRecordLength())));
        return texts;
    }

    HWND m_hWnd = NULL;
};

}

TEST_F(MsgQueryTest, FullThenIncrementalResults)
{
    CSimMsgRecords::Get().Append(kMsgID, kMsgKey, "order 1");
    CSimMsgRecords::Get().Append(kMsgID, kMsgKey, "fill 1");

    UINT hQuery = Query(Request(0, 0, 0));
    IMSGData* pData = NULL;
    ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData));
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->GetErrorCode(), 0);
    EXPECT_EQ(pData->GetKind(), ZNM_RESULT_FULL);
    EXPECT_EQ(Texts(pData), (std::vector<std::string> { "order 1", "fill 1" }));
    EXPECT_EQ(pData->GetRecordLength(), CSimMsgRecords::kDefaultRecordLength);
    EXPECT_EQ(pData->GetRecord(2), nullptr);
    const int32_t nTaken = Word(pData, ZNM_HDR_TOTAL_OFFSET);
    const int32_t nSequence = Word(pData, ZNM_HDR_SEQUENCE_OFFSET);
    const auto nDay = static_cast<int32_t>(pData->GetStatus3());
    EXPECT_EQ(nTaken, 2);
    EXPECT_EQ(nSequence, 2);
    EXPECT_TRUE(ZNMRelease(hQuery));
    EXPECT_FALSE(ZNMGetInterfaceQuery(hQuery, &pData));
    EXPECT_EQ(pData, nullptr);

    // Nothing new: an empty increment, so the caller's rows stay.
    hQuery = Query(Request(nTaken, nSequence, nDay));
    ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData));
    EXPECT_EQ(pData->GetKind(), ZNM_RESULT_INCREMENT);
    EXPECT_EQ(pData->GetRecordCount(), 0);
    ZNMRelease(hQuery);

    CSimMsgRecords::Get().Append(kMsgID, kMsgKey, "fill 2");
    hQuery = Query(Request(nTaken, nSequence, nDay));
    ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData));
    EXPECT_EQ(pData->GetKind(), ZNM_RESULT_INCREMENT);
    EXPECT_EQ(Texts(pData), (std::vector<std::string> { "fill 2" }));
    EXPECT_EQ(Word(pData, ZNM_HDR_COUNT_OFFSET), 1);
    EXPECT_EQ(Word(pData, ZNM_HDR_TOTAL_OFFSET), 3);
    EXPECT_EQ(Word(pData, ZNM_HDR_SEQUENCE_OFFSET), 3);
    ZNMRelease(hQuery);
}

// A status the pair no longer matches gets every record, marked full, so
// the caller drops what it holds instead of doubling or missing rows.
TEST_F(MsgQueryTest, StatusThePairDoesNotHaveGivesAFullResult)
{
    CStringArray records;
    records.Add("a");
    records.Add("b");
    CSimMsgRecords::Get().Set(kMsgID, kMsgKey, 16, records);
    const struct {
        const char* pszCase;
        int32_t nTaken, nSequence, nDayDelta;
    } cases[] = {
        { "more taken than held", 3, 3, 0 },
        { "another day", 2, 2, 1 },
        { "sequence of replaced records", 1, 7, 0 },
        { "negative", -1, 0, 0 },
    };
    const long nDay = CSimMsgRecords::Get().After(kMsgID, kMsgKey, 0, 0, 0).m_nDay;
    for (const auto& c : cases) {
        UINT hQuery = Query(Request(c.nTaken, c.nSequence, static_cast<int32_t>(nDay + c.nDayDelta)));
        IMSGData* pData = NULL;
        ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData)) << c.pszCase;
        EXPECT_EQ(pData->GetKind(), ZNM_RESULT_FULL) << c.pszCase;
        EXPECT_EQ(Texts(pData), (std::vector<std::string> { "a", "b" })) << c.pszCase;
        ZNMRelease(hQuery);
    }

    // Replaced on the same day: sequences go on, so the old status is stale.
    CSimMsgRecords::Get().Set(kMsgID, kMsgKey, 16, records);
    UINT hQuery = Query(Request(2, 2, static_cast<int32_t>(nDay)));
    IMSGData* pData = NULL;
    ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData));
    EXPECT_EQ(pData->GetKind(), ZNM_RESULT_FULL);
    EXPECT_EQ(Word(pData, ZNM_HDR_SEQUENCE_OFFSET), 4);
    ZNMRelease(hQuery);
}

TEST_F(MsgQueryTest, CancelClearBufferAndRefusedQueries)
{
    CSimMsgRecords::Get().Append(kMsgID, kMsgKey, "order 1");
    CSimMsgRecords::Get().Append(kMsgID, "9809999", "order 2");

    UINT hCancelled = Query(Request(0, 0, 0));
    EXPECT_TRUE(ZNMCancel(hCancelled));
    IMSGData* pData = NULL;
    EXPECT_FALSE(ZNMGetInterfaceQuery(hCancelled, &pData));
    EXPECT_TRUE(ZNMRelease(hCancelled));
    EXPECT_FALSE(ZNMRelease(hCancelled));
    EXPECT_FALSE(ZNMCancel(0));

    UINT hMine = Query(Request(0, 0, 0));
    UINT hOther = Query(Request(0, 0, 0, "9809999"));
    EXPECT_NE(hMine, hOther);
    EXPECT_TRUE(ZNMsgClearBuffer(kMsgID, kMsgKey));
    EXPECT_FALSE(ZNMGetInterfaceQuery(hMine, &pData));
    ASSERT_TRUE(ZNMGetInterfaceQuery(hOther, &pData));
    EXPECT_EQ(Texts(pData), (std::vector<std::string> { "order 2" }));
    ZNMRelease(hMine);
    ZNMRelease(hOther);

    // A pair without records answers an empty full result.
    UINT hEmpty = Query(Request(0, 0, 0, "9800000"));
    ASSERT_TRUE(ZNMGetInterfaceQuery(hEmpty, &pData));
    EXPECT_EQ(pData->GetKind(), ZNM_RESULT_FULL);
    EXPECT_EQ(pData->GetRecordCount(), 0);
    ZNMRelease(hEmpty);

    UINT hQuery = 99;
    MSGParamQuery noKey = Request(0, 0, 0, "");
    EXPECT_FALSE(ZNMQuery(&noKey, &hQuery));
    EXPECT_EQ(hQuery, 0u);
    ZNMsgSetNotifyWnd(NULL);
    MSGParamQuery request = Request(0, 0, 0);
    EXPECT_FALSE(ZNMQuery(&request, &hQuery));
    EXPECT_EQ(hQuery, 0u);
    EXPECT_TRUE(zultest::TakePosted(m_hWnd, ZNM_WM_QUERYREADY).empty());
}

// A key filling the whole field is cut at its last byte, never read past.
TEST_F(MsgQueryTest, UnterminatedKeyIsCut)
{
    CSimMsgRecords::Get().Append(kMsgID, "1234567890123456", "long");
    MSGParamQuery request = Request(0, 0, 0);
    memset(request.MsgKey, '1', sizeof request.MsgKey);
    memcpy(request.MsgKey, "1234567890123456", 16);
    request.MsgKey[16] = 'X';
    UINT hQuery = Query(request);
    IMSGData* pData = NULL;
    ASSERT_TRUE(ZNMGetInterfaceQuery(hQuery, &pData));
    EXPECT_EQ(Texts(pData), (std::vector<std::string> { "long" }));
    ZNMRelease(hQuery);
}
