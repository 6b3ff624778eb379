/*
 * Follows a history job from its creation for a class of symbols and a frequency, through the
 * fetching of its items, to its abort or release. The fixture connects a simulated market at a
 * fixed time, and callers know a job only by an opaque handle. A hold switch in the simulation
 * keeps a fetch waiting, which lets the tests abort or release a job while another thread is
 * inside it.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

const LONG kToday = 20240617;
const int kMinutes = 5;
const int kDays = 8;

class ZNBackHistTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Ten hours in milliseconds, 10 * 3600000, set the clock to 10:00 on the fixed day.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 10 * 3600000LL)));
    }

    void TearDown() override
    {
        // Lifted first, since a test that stopped early may have left the hold on; the desktop
        // goes last, in reverse of SetUp.
        ZNSimHoldBackHist(FALSE);
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    // A job of TWSE stocks (sub type as given) in a frequency; its handle.
    static void* NewJob(int nFreq, const char* pszSubType, int& nCount)
    {
        void* pJob = nullptr;
        EXPECT_NE(ZNNewBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, nFreq, "", &pJob, nCount, pszSubType), 0);
        EXPECT_NE(pJob, nullptr);
        return pJob;
    }

    // Repeats the arguments NewJob passed, because a release that differs from them is refused.
    static void Release(int nFreq, void* pJob)
    {
        EXPECT_NE(ZNReleaseBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, nFreq, "", pJob), 0);
    }
};

} // namespace

TEST_F(ZNBackHistTest, AJobHasAnItemForEachSymbolOfTheClass)
{
    int nAll = 0;
    int nEtfs = 0;
    void* pAll = NewJob(kDays, "", nAll);
    void* pEtfs = NewJob(kDays, "1", nEtfs);
    EXPECT_GT(nEtfs, 0);
    EXPECT_LT(nEtfs, nAll);
    EXPECT_NE(pAll, pEtfs);

    // The market lists no options on the stock exchange: a job of no items.
    void* pNone = nullptr;
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int nNone = -1;
    EXPECT_NE(ZNNewBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_OPTION, 3, kDays, "", &pNone, nNone, ""), 0);
    EXPECT_NE(pNone, nullptr);
    EXPECT_EQ(nNone, 0);
    EXPECT_NE(ZNReleaseBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_OPTION, 3, kDays, "", pNone), 0);
    Release(kDays, pAll);
    Release(kDays, pEtfs);
}

TEST_F(ZNBackHistTest, UnknownFrequenciesAndSubTypesGiveNoJob)
{
    // Frequencies 0, 18 and -1 are refused, while 1, 5, 8 and 17 work elsewhere in these tests. A
    // sub type must be a plain number: "1x" and "-1" fail just as "ETF" does.
    const struct {
        int nFreq;
        const char* pszSubType;
    } cases[] = {{0, ""}, {18, ""}, {-1, ""}, {kDays, "ETF"}, {kDays, "1x"}, {kDays, "-1"}};
    for (const auto& c : cases) {
        // Both outputs start with values that a refused call has to overwrite, the handle with
        // null and the count with 0.
        void* pJob = reinterpret_cast<void*>(1);
        int nCount = -1;
        EXPECT_EQ(ZNNewBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, c.nFreq, "", &pJob, nCount, c.pszSubType), 0)
            << c.nFreq << " " << c.pszSubType;
        EXPECT_EQ(pJob, nullptr);
        EXPECT_EQ(nCount, 0);
    }
    int nCount = 0;
    EXPECT_EQ(ZNNewBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, kDays, "", nullptr, nCount, ""), 0);

    // Before the market opens there is nothing to fetch from.
    ZNFini();
    void* pJob = nullptr;
    EXPECT_EQ(ZNNewBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, kDays, "", &pJob, nCount, ""), 0);
    EXPECT_EQ(pJob, nullptr);
}

TEST_F(ZNBackHistTest, EachItemIsFetchedAndTheReleaseMustNameTheJob)
{
    for (const int nFreq : {1, kMinutes, kDays, 17}) {
        int nCount = 0;
        void* pJob = NewJob(nFreq, "1", nCount);
        ASSERT_GT(nCount, 0);
        for (int item = 0; item < nCount; ++item)
            EXPECT_NE(ZNBackHistExec(pJob, item), 0) << nFreq << " " << item;
        // Items run from 0 to nCount - 1, so the neighbours on both sides are refused.
        EXPECT_EQ(ZNBackHistExec(pJob, -1), 0);
        EXPECT_EQ(ZNBackHistExec(pJob, nCount), 0);

        // One argument differs at a time, first 4 for 3, then "x" for the empty text. Neither call
        // harms the job, which the matching release below still finds.
        EXPECT_EQ(ZNReleaseBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 4, nFreq, "", pJob), 0);
        EXPECT_EQ(ZNReleaseBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, nFreq, "x", pJob), 0);
        Release(nFreq, pJob);
        // A released job is gone: nothing runs, aborts or releases on its handle.
        EXPECT_EQ(ZNBackHistExec(pJob, 0), 0);
        EXPECT_EQ(ZNBackHistAbort(pJob), 0);
        EXPECT_EQ(ZNReleaseBackHistObj(ZN_EXCH_TWSE, ZN_SYMTYPE_STOCK, 3, nFreq, "", pJob), 0);
    }
}

TEST_F(ZNBackHistTest, AnAbortFromAnotherThreadEndsTheRunningFetchAndOnlyItsJob)
{
    int nCount = 0;
    void* pJob = NewJob(kMinutes, "1", nCount);
    int nOther = 0;
    void* pOther = NewJob(kMinutes, "1", nOther);
    ASSERT_GT(nCount, 0);

    // With the hold on, the fetch stays waiting. The loop below runs until the simulation counts
    // it as held, so the abort is sure to meet a running fetch.
    ZNSimHoldBackHist(TRUE);
    std::future<int> running = std::async(std::launch::async, [pJob] { return ZNBackHistExec(pJob, 0); });
    while (ZNSimGetHeldBackHistCount() == 0)
        std::this_thread::yield();
    EXPECT_NE(ZNBackHistAbort(pJob), 0);
    // Still held: only the abort can have answered it.
    EXPECT_EQ(running.get(), 0);
    // An abort lasts: the job refuses fetches even after the hold is lifted, while the other job,
    // made with the same arguments, still runs.
    EXPECT_EQ(ZNBackHistExec(pJob, 0), 0);
    ZNSimHoldBackHist(FALSE);
    EXPECT_EQ(ZNBackHistExec(pJob, 0), 0);
    EXPECT_NE(ZNBackHistExec(pOther, 0), 0);

    // Released while its fetch runs, the job lives until the fetch has returned.
    ZNSimHoldBackHist(TRUE);
    running = std::async(std::launch::async, [pOther] { return ZNBackHistExec(pOther, 0); });
    while (ZNSimGetHeldBackHistCount() == 0)
        std::this_thread::yield();
    // The handle is dead at once, as the refused abort shows, yet the fetch under way still ends
    // in success when the hold is lifted.
    Release(kMinutes, pOther);
    EXPECT_EQ(ZNBackHistAbort(pOther), 0);
    ZNSimHoldBackHist(FALSE);
    EXPECT_NE(running.get(), 0);
    // An aborted job still has to be released.
    Release(kMinutes, pJob);
}
