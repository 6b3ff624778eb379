/*
 * Answers the proxy's plain function interface from one locked state object and three shared
 * stores: the notify table, the message channel and the simulated message records. ZKInit sets the
 * flag that ZKInitData and ZKRegisterClassFactory report, and ZKFini clears it together with the
 * subscriptions, records and service flags. For messages, ZKAddMsg subscribes a pair,
 * ZKGetMsgSymbol turns it into a handle, and the count and data calls read the records through
 * that handle until it is released. ZKSimAppendMsgRecord stores a record and tells the channel
 * when the pair is subscribed.
 */
#include "outside/ZKProxy2/ZKObj.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKMsgChannel.h"
#include "outside/ZKProxy2/ZKNotifyTable.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "platform/kernel/TickCount.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// Callers see the length in the header's macro while the record store uses its own constant, so a
// change to one must be made in the other.
static_assert(ZK_SIM_MSG_RECORD_SIZE == CSimMsgRecords::kDefaultRecordLength);

namespace {

const CMULog s_log;

// What the void* symbol handle points to: a copy of the pair's two names, with no link to the
// subscription itself.
struct CZKMsgSymbol {
    CString m_strMsgID;
    CString m_strMsgKey;
};

// Every field is read and written under m_lock. The mutex is not recursive, so a function that
// holds it must not call another one here that takes it.
struct CZKState {
    std::mutex m_lock;
    BOOL m_bInit = FALSE;
    int m_nExecOrderType = 0;
    // A date of 0 means that no server time was given yet.
    long m_nServerDate = 0;
    long m_nServerTime = 0;
    // Type flags set since start-up, by TSID.
    std::map<CString, int> m_serviceTypes;
    // Keyed by MsgKey(MsgID, MsgKey): a pair of CStrings would compare as pointers.
    std::map<CString, int> m_subscriptions;
};

// The \x01 between the parts keeps pairs apart that would otherwise join to the same text: "AB"
// with "C" and "A" with "BC".
CString MsgKey(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    return CString(pszMsgID) + '\x01' + pszMsgKey;
}

CZKState& State()
{
    static CZKState s_state;
    return s_state;
}

// Takes the state's lock itself, so the caller must not hold it. Being in the map is enough,
// because ZKRemoveMsg erases a pair whose count reaches 0.
BOOL IsSubscribed(const CZKMsgSymbol* pSymbol)
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_subscriptions.count(MsgKey(pSymbol->m_strMsgID, pSymbol->m_strMsgKey)) != 0;
}

}

BOOL ZKInit(HINSTANCE, LPCSTR pszAppName, LPCSTR pszProxyName)
{
    if (pszAppName == NULL || *pszAppName == '\0' || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_bInit = TRUE;
    return TRUE;
}

void ZKSetVersionNum(LPCSTR)
{
}

BOOL ZKProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
    if (pbContinue != NULL)
        *pbContinue = TRUE;
    if (pnFlag != NULL)
        *pnFlag = 0;
    return TRUE;
}

BOOL ZKInitData(LPCSTR, LPCSTR, LPCSTR, LPCSTR, LPCSTR, LPCSTR, BOOL)
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_bInit;
}

BOOL ZKRegisterClassFactory()
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_bInit;
}

// The server time and the exec order type stay as they were set. Symbol handles still out are the
// caller's to release.
BOOL ZKFini()
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_bInit = FALSE;
    state.m_subscriptions.clear();
    CSimMsgRecords::Get().Clear();
    state.m_serviceTypes.clear();
    return TRUE;
}

BOOL ZKSetAuth(LPCSTR)
{
    return TRUE;
}

BOOL ZKSetServerTime(long nDate, long nTime)
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_nServerDate = nDate;
    state.m_nServerTime = nTime;
    return TRUE;
}

BOOL ZKSimGetServerTime(long* pnDate, long* pnTime)
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    if (state.m_nServerDate == 0)
        return FALSE;
    *pnDate = state.m_nServerDate;
    *pnTime = state.m_nServerTime;
    return TRUE;
}

void ZKSetExecOrderType(int nType)
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_nExecOrderType = nType;
}

int ZKGetExecOrderType()
{
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_nExecOrderType;
}

BOOL ZKGetTSServiceType(LPCSTR pszTSID, int* pnFlags, int* pnMode, BOOL* pbQuote)
{
    // The outputs are set before the service is checked, so a FALSE answer leaves them at zero.
    // Each pointer may be NULL.
    if (pnFlags != NULL)
        *pnFlags = 0;
    if (pnMode != NULL)
        *pnMode = 0;
    if (pbQuote != NULL)
        *pbQuote = FALSE;
    if (pszTSID == NULL || ZKPFindTS(pszTSID) < 0)
        return FALSE;
    // Stocks, futures, options, Hong Kong shares and emerging stocks through
    // the connector, quotes from the feed.
    int nFlags = 0x01 | 0x02 | 0x04 | 0x10 | 0x20 | ZK_TSTYPE_LOGINBAR;
    {
        CZKState& state = State();
        std::lock_guard<std::mutex> guard(state.m_lock);
        // A stored value replaces the whole default, it is not merged with it. The default is
        // 0x77; to clear only the 0x40 bit, a caller reads the flags and sets 0x37.
        auto it = state.m_serviceTypes.find(CString(pszTSID));
        if (it != state.m_serviceTypes.end())
            nFlags = it->second;
    }
    if (pnFlags != NULL)
        *pnFlags = nFlags;
    if (pbQuote != NULL)
        *pbQuote = TRUE;
    return TRUE;
}

BOOL ZKSetTSServiceType(LPCSTR pszTSID, int nFlags)
{
    if (pszTSID == NULL || ZKPFindTS(pszTSID) < 0)
        return FALSE;
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_serviceTypes[CString(pszTSID)] = nFlags;
    return TRUE;
}

void SetIZKLotSize(ILotSizeProvider* pLotSize)
{
    ZKPSetLotSizeProvider(pLotSize);
}

BOOL ZKClearAllCache(LPCSTR pszTSID)
{
    return pszTSID != NULL && ZKPFindTS(pszTSID) >= 0;
}

BOOL ZKGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind)
{
    if (pRecord != NULL)
        memset(pRecord, 0, ZK_NOTIFY_RECORD_SIZE);
    if (pnKind != NULL)
        *pnKind = -1;
    // Checked before the table is asked, because its Fetch forgets the record even when an output
    // is NULL. Returning here leaves the record for a later call.
    if (pRecord == NULL || pnKind == NULL)
        return FALSE;
    // FALSE for a record expired, fetched already or never posted.
    return CZKNotifyTable::Get().Fetch(hNotify, pRecord, pnKind, GetTickCount64());
}

int ZKMsgConnect(int, LPCSTR pszName, LPCSTR pszServer, int nPort, int, LPCSTR, LPCSTR, LPCSTR, LPCSTR, int, LPCSTR)
{
    // The password and trade key stay out of the log.
    s_log(MULOG_LEVEL_TRACE).Write("ZKMsgConnect() %s at %s:%d", pszName != NULL ? pszName : "",
        pszServer != NULL ? pszServer : "", nPort);
    // The answer is 1 whether or not the notice could be posted, for instance when the channel has
    // no window yet.
    CZKMsgChannel::Get().PostState(pszName != NULL ? pszName : "", ZKM_STATE_CONNECTED);
    return 1;
}

int ZKMsgDisconnect(LPCSTR, int)
{
    return 1;
}

BOOL ZKOnMsgNotify(LPCSTR, int, int, const BYTE*, LPCSTR, BOOL*)
{
    return TRUE;
}

int ZKAddMsg(LPCSTR pszMsgID, LPCSTR pszMsgKey, int)
{
    if (pszMsgID == NULL || *pszMsgID == '\0' || pszMsgKey == NULL || *pszMsgKey == '\0')
        return 0;
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    // Subscriptions are counted: a new pair starts from 0 and becomes 1, and a pair added twice
    // stays subscribed until it is removed twice.
    ++state.m_subscriptions[MsgKey(pszMsgID, pszMsgKey)];
    return 1;
}

int ZKRemoveMsg(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    if (pszMsgID == NULL || pszMsgKey == NULL)
        return 0;
    CZKState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    auto it = state.m_subscriptions.find(MsgKey(pszMsgID, pszMsgKey));
    if (it == state.m_subscriptions.end())
        return 0;
    // Erased at 0 rather than left there, since IsSubscribed looks only for the key.
    if (--it->second == 0)
        state.m_subscriptions.erase(it);
    return 1;
}

// The new handle belongs to the caller. It stays usable after the pair is unsubscribed, as the
// calls that take it do not look at the subscriptions again.
void* ZKGetMsgSymbol(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    if (pszMsgID == NULL || pszMsgKey == NULL)
        return NULL;
    CZKMsgSymbol probe { pszMsgID, pszMsgKey };
    if (!IsSubscribed(&probe))
        return NULL;
    return new CZKMsgSymbol(probe);
}

void ZKReleaseMsgSymbol(void* hSymbol)
{
    // The cast back to the real type is needed for the two strings to be freed; a NULL handle does
    // nothing.
    delete static_cast<CZKMsgSymbol*>(hSymbol);
}

long ZKGetMsgSymbolCount(void* hSymbol)
{
    if (hSymbol == NULL)
        return 0;
    const auto* pSymbol = static_cast<const CZKMsgSymbol*>(hSymbol);
    return CSimMsgRecords::Get().GetCount(pSymbol->m_strMsgID, pSymbol->m_strMsgKey);
}

int ZKGetMsgSymbolHeader(void* hSymbol, MsgHeader* pHeader)
{
    if (hSymbol == NULL || pHeader == NULL)
        return 0;
    // The header comes back all zero, with 1 as the answer.
    memset(pHeader, 0, sizeof *pHeader);
    return 1;
}

// Gives the number of records in the block. When that is 0, *ppData is NULL and there is nothing
// to release.
long ZKGetMsgSymbolData(void* hSymbol, BYTE** ppData, long* pnRecordLength, long nIndex, long nCount)
{
    if (ppData == NULL || pnRecordLength == NULL)
        return 0;
    *ppData = NULL;
    *pnRecordLength = 0;
    if (hSymbol == NULL)
        return 0;
    const auto* pSymbol = static_cast<const CZKMsgSymbol*>(hSymbol);
    std::vector<BYTE> data;
    // Read fills a local vector, whose bytes are then copied to a block of their own, because the
    // vector's memory ends with this function and the caller releases with delete[].
    long nGiven = CSimMsgRecords::Get().Read(pSymbol->m_strMsgID, pSymbol->m_strMsgKey, nIndex, nCount, &data,
        pnRecordLength);
    if (nGiven == 0)
        return 0;
    *ppData = new BYTE[data.size()];
    memcpy(*ppData, data.data(), data.size());
    return nGiven;
}

void ZKSimSetMsgRecords(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nRecordLength, const CStringArray& records)
{
    CSimMsgRecords::Get().Set(pszMsgID, pszMsgKey, nRecordLength, records);
}

void ZKSimAppendMsgRecord(LPCSTR pszMsgID, LPCSTR pszMsgKey, const CString& record)
{
    CSimMsgRecords& records = CSimMsgRecords::Get();
    // Appended before the count is read below, since that count serves as the new record's index,
    // counted from 1. A pair that held 4 records posts index 5 with a count of 1.
    records.Append(pszMsgID, pszMsgKey, record);
    // A subscribed pair's message manager hears of the new record.
    CZKMsgSymbol probe { pszMsgID, pszMsgKey };
    if (IsSubscribed(&probe))
        CZKMsgChannel::Get().PostRecords(pszMsgID, pszMsgKey, records.GetCount(pszMsgID, pszMsgKey), 1);
}
