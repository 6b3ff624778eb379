/*
 * Holds the login session shared by the module and carries notification records from poster to
 * receiver. StartSession fills the login values and EndSession drops them; they and SetGroup take
 * no lock, so guarding m_lock is their callers' task. PostRecord and TakeRecord use the separate
 * m_recordLock: one stores a record under a new handle and posts that handle, the other hands the
 * record over and forgets it.
 */
#include "outside/MUSProxy/MUSSession.h"

#include "outside/muUtil/DirectoryExchAuthUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Time.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <sys/random.h>

#include <cstring>

namespace {

// Age from which an unfetched record is dropped. Only the next PostRecord sweeps, so an older one
// can still be taken until then.
const DWORD s_dwRecordLifeMs = 10000;

CString MakeKey()
{
    // Gives 32 hex digits; a failed or short read returns an empty string instead of a partly
    // random key.
    BYTE bytes[16] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return CString();
    CString key;
    for (BYTE b : bytes)
        key.AppendFormat("%02x", b);
    return key;
}

// The server's clock: once a market runs, the market's, in its local time as
// the quote server tells it; the wall clock before.
CString ServerTimeText()
{
    LONGLONG nNow = 0;
    if (!SimGetMarketNow(&nNow))
        return CTime::GetCurrentTime().Format("%Y%m%d-%H%M%S");
    // Milliseconds of the day become clock fields: 48,645,000 gives 48,645 seconds, written as
    // 133045.
    const LONGLONG nSeconds = SimLocalMillisOfDay(nNow) / 1000;
    CString strText;
    strText.Format("%08ld-%02lld%02lld%02lld", static_cast<long>(SimLocalDate(nNow)), nSeconds / 3600,
                   nSeconds / 60 % 60, nSeconds % 60);
    return strText;
}

}

CMUSSession& CMUSSession::Get()
{
    // Created at the first call; C++ makes that initialization thread-safe.
    static CMUSSession s_session;
    return s_session;
}

BOOL CMUSSession::IsKnownService(LPCSTR pszTSID) const
{
    return pszTSID != NULL && *pszTSID != '\0'
        && std::any_of(m_services.begin(), m_services.end(),
            [pszTSID](const std::pair<CString, CString>& service) { return service.first == pszTSID; });
}

void CMUSSession::StartSession(const CString& strUser)
{
    CString strNow = CTime::GetCurrentTime().Format("%Y%m%d%H%M%S");
    m_bLogin = TRUE;
    m_strUser = strUser;
    m_strLastError.Empty();
    // Drops the last login's values. SetGroup writes into the same map, so it has to come after
    // this.
    m_values.clear();
    m_values[LIF_EXCH] = MUS_SIM_EXCH_AUTH;
    m_values[LIF_NEWS] = MUS_SIM_NEWS_AUTH;
    m_values[LIF_SYMBOLAUTH] = MUS_SIM_SYMBOL_AUTH;
    // mu.ini may withhold real-time data of some exchanges: [Mus] RealtimeExch.
    char szRealtime[256] = {};
    ::GetPrivateProfileString("Mus", "RealtimeExch", MUS_SIM_EXCH_AUTH, szRealtime, sizeof szRealtime,
        ZulFindInstallFileWindows("mu.ini"));
    // Without the setting, the default is the full entitlement list, so every entitled exchange is
    // real-time.
    m_values[LIF_REALTIMEEXCH] = CString(szRealtime).Trim();
    CDirectoryExchAuthUtil::SetRealtimeExchanges(m_values[LIF_REALTIMEEXCH]);
    m_values[LIF_APP] = "";
    // Shown as it stands in the user's information window.
    m_values[LIF_LASTAUTHTIME] = CTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S");
    m_values[LIF_ZNKEY] = MakeKey();
    m_values[LIF_DEFEXCH] = "1";
    m_values[LIF_DEFEXCHPUSH] = "";
    // The same counter from which the scenario numbers its next message.
    m_values[LIF_SYSMSGSEQ].Format("%u", m_dwConfirmedSeq);
    m_values[LIF_USERIDFULL] = strUser;
    m_values[LIF_KEYTIME] = strNow;
    m_values[LIF_AUTOLOGOUTTIME] = "";
    // The server's login time: what later server broadcasts are compared with.
    m_values[LIF_SERVERTIME] = ServerTimeText();
    m_values[LIF_USER] = strUser;
    // Every user of this server sees the futures account's finance figures.
    m_userExtra["ShowFutureFin"] = "1";
    m_userExtra["HtmlKey"] = MUS_SIM_HTML_EXCH;
    char szHtmlHost[256] = {};
    ::GetPrivateProfileString("Mus", "HtmlHost", "", szHtmlHost, sizeof szHtmlHost, ZulFindInstallFileWindows("mu.ini"));
    if (szHtmlHost[0] != '\0')
        m_userExtra["MsgWebUrl"] = CString("http://") + szHtmlHost + MUS_SIM_MSG_PAGE;
    SetGroup(MUS_SIM_GROUP_ID);
}

BOOL CMUSSession::SetGroup(const CString& strGroup)
{
    // An unknown group is refused before anything is written, so the four values always describe
    // one pair: choosing SIM2 makes SIM the other group.
    const BOOL bFirst = strGroup == MUS_SIM_GROUP_ID;
    if (!bFirst && strGroup != MUS_SIM_GROUP2_ID)
        return FALSE;
    m_values[LIF_GROUPID] = strGroup;
    m_values[LIF_GROUPNAME] = bFirst ? MUS_SIM_GROUP_NAME : MUS_SIM_GROUP2_NAME;
    m_values[LIF_GROUPOTHERS] = bFirst ? MUS_SIM_GROUP2_ID : MUS_SIM_GROUP_ID;
    m_values[LIF_GROUPOTHERNAMES] = bFirst ? MUS_SIM_GROUP2_NAME : MUS_SIM_GROUP_NAME;
    return TRUE;
}

void CMUSSession::EndSession()
{
    // The account queries test this flag, so they find nothing from here on. Registered clients,
    // the notify window and values from MUSSetUserInfo are left alone.
    m_bLogin = FALSE;
    m_strUser.Empty();
    m_values.clear();
    CDirectoryExchAuthUtil::SetRealtimeExchanges(NULL);
    m_userExtra.clear();
    m_tradeExtra.clear();
    m_extra.clear();
}

BOOL CMUSSession::PostRecord(HWND hWnd, int nKind, const BYTE* pRecord)
{
    DWORD dwHandle = 0;
    {
        std::lock_guard<std::mutex> guard(m_recordLock);
        DWORD dwNow = GetTickCount();
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            // Unsigned subtraction survives the tick counter's wrap: from 4294967000 to 500 it
            // gives 796 ms, so the record stays.
            if (dwNow - it->second.m_dwTick >= s_dwRecordLifeMs)
                it = m_pending.erase(it);
            else
                ++it;
        }
        dwHandle = m_dwNextHandle++;
        // Skips 0 after the wrap, because MUSGetNotify refuses it as a handle.
        if (m_dwNextHandle == 0)
            m_dwNextHandle = 1;
        CPending& pending = m_pending[dwHandle];
        pending.m_nKind = nKind;
        pending.m_dwTick = dwNow;
        // Copies the full 512 bytes, so the caller's record must be that long.
        memcpy(pending.m_record.data(), pRecord, MUS_NOTIFY_RECORD_SIZE);
    }
    // Posted after the record is stored, as the receiver may ask for it at once, and outside the
    // lock that TakeRecord needs.
    if (PostMessage(hWnd, MUS_WM_NOTIFY, static_cast<WPARAM>(nKind), static_cast<LPARAM>(dwHandle)))
        return TRUE;
    std::lock_guard<std::mutex> guard(m_recordLock);
    // No message carries this handle, so nobody would fetch the record.
    m_pending.erase(dwHandle);
    return FALSE;
}

BOOL CMUSSession::TakeRecord(DWORD dwHandle, BYTE* pRecord, int* pnKind)
{
    std::lock_guard<std::mutex> guard(m_recordLock);
    auto it = m_pending.find(dwHandle);
    if (it == m_pending.end())
        return FALSE;
    if (pRecord != NULL)
        memcpy(pRecord, it->second.m_record.data(), MUS_NOTIFY_RECORD_SIZE);
    if (pnKind != NULL)
        *pnKind = it->second.m_nKind;
    // Removed even when the caller passed null for the record or kind, so a second call with the
    // handle fails.
    m_pending.erase(it);
    return TRUE;
}

void CMUSSession::ParseExtra(LPCTSTR lpszText, std::map<CString, CString>& values)
{
    values.clear();
    if (lpszText == NULL)
        return;
    CString text(lpszText);
    // Line ends count as separators: "a=1\r\nb=2" becomes "a=1;;b=2", and the empty piece between
    // is skipped for lack of an equals sign.
    text.Replace('\r', ';');
    text.Replace('\n', ';');
    int nStart = 0;
    while (nStart <= text.GetLength()) {
        int nEnd = text.Find(';', nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        CString pair = text.Mid(nStart, nEnd - nStart);
        int nEqual = pair.Find('=');
        // Also skips a piece that starts with the equals sign. Only the first one splits, so "k=
        // v=w" stores " v=w" under "k", spaces kept; a repeated name keeps its last value.
        if (nEqual > 0) {
            CString name = pair.Left(nEqual);
            name.Trim();
            values[name] = pair.Mid(nEqual + 1);
        }
        nStart = nEnd + 1;
    }
}

BOOL MUSCopyText(char* pBuffer, int nSize, LPCTSTR lpszText)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    int nLength = lpszText == NULL ? 0 : static_cast<int>(strlen(lpszText));
    if (nLength >= nSize) {
        nLength = nSize - 1;
        // Steps back while the first dropped byte is a UTF-8 continuation byte, so no character is
        // cut in half. Two three-byte characters in a buffer of 6 go from 5 to 3, keeping the
        // first whole.
        while (nLength > 0 && (static_cast<unsigned char>(lpszText[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    if (nLength > 0)
        memcpy(pBuffer, lpszText, nLength);
    pBuffer[nLength] = '\0';
    return TRUE;
}
