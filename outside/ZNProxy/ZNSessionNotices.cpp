#include "outside/ZNProxy/ZNSessionNotices.h"

#include "outside/simmarket/SimCalendar.h"

#include <cstdio>
#include <ctime>

namespace {
const int kIDTypeApp = 1;
const int kWarningFeedHeld = 2;
// The brokerage test service's notice: its account pages answer only a request that proves the account.
const char kNoticeLink[] = "http://127.0.0.1:47380/html/notice.htm";

struct SESSIONTEXT {
    const char* pszTitle;
    const char* pszText;
};
// Traditional, then Simplified Chinese.
const SESSIONTEXT kOpenTexts[] = {{"開盤", "今日交易時段已開始。"}, {"开盘", "今日交易时段已开始。"}};
const SESSIONTEXT kCloseTexts[] = {{"收盤", "今日交易時段已結束。"}, {"收盘", "今日交易时段已结束。"}};

CString LocalStamp(LONGLONG nUtcMillis)
{
    const LONG nDate = SimLocalDate(nUtcMillis);
    const LONGLONG nSeconds = SimLocalMillisOfDay(nUtcMillis) / 1000;
    CString strStamp;
    strStamp.Format("%08ld-%02d%02d%02d", static_cast<long>(nDate), static_cast<int>(nSeconds / 3600),
        static_cast<int>(nSeconds / 60 % 60), static_cast<int>(nSeconds % 60));
    return strStamp;
}
} // namespace

void CZNSessionNotices::SetApp(LPCSTR pszAppID, LPCSTR pszLang)
{
    m_strAppID = pszAppID != nullptr ? pszAppID : "";
    m_strLang = pszLang != nullptr && *pszLang != '\0' ? pszLang : "TW";
}

void CZNSessionNotices::Check(LONGLONG nNow, const CSimMarket& market, CZNEvents& events)
{
    if (market.GetCount() == 0 || m_strAppID.IsEmpty())
        return;
    const LONG nDate = SimLocalDate(nNow);
    const int nMinute = static_cast<int>(SimLocalMillisOfDay(nNow) / 60000);
    const int nState = SimTradingDayOnOrAfter(nDate) == nDate && market.GetInstrument(0).InSession(nMinute) ? 1 : 0;
    const int nPrevious = m_nState;
    m_nState = nState;
    if (nPrevious < 0 || nPrevious == nState)
        return;
    const SESSIONTEXT& text = (nState == 1 ? kOpenTexts : kCloseTexts)[m_strLang == "CN" ? 1 : 0];
    CString strXml;
    strXml.Format("<RTMsg2 Type='3' Lang='%s' SeqNo='%d'><AppID>%s</AppID><ID Type='%d'>%s</ID><Date>%s</Date>"
                  "<SourceID>SIM</SourceID><Title>%s</Title><Text>%s</Text><Url>%s</Url></RTMsg2>",
        (LPCTSTR)m_strLang, ++m_nSeqNo, (LPCTSTR)m_strAppID, kIDTypeApp, (LPCTSTR)m_strAppID,
        (LPCTSTR)LocalStamp(nNow), text.pszTitle, text.pszText, kNoticeLink);
    events.QueueMsgEvent(ZN_MSGEVENT_TEXT,
        std::vector<BYTE>(strXml.GetString(), strXml.GetString() + strXml.GetLength()));
}

void CZNSessionNotices::SetFeedHeld(BOOL bHeld, CZNNotifier& notifier)
{
    if (bHeld == m_bHeld)
        return;
    m_bHeld = bHeld;
    ZNWarning warning = {};
    warning.m_nType = kWarningFeedHeld;
    warning.m_bRaised = bHeld ? 1 : 0;
    notifier.Post(ZNS_WarningMsg, &warning, sizeof(warning));
}

BOOL CZNSessionNotices::SetScheduledHold(const CString& strSetting)
{
    m_nHoldMinute = -1;
    int nHhmm = 0;
    int nSeconds = 0;
    char cEnd = 0;
    if (std::sscanf(strSetting, "%d,%d%c", &nHhmm, &nSeconds, &cEnd) != 2 || nHhmm < 0 || nHhmm / 100 > 23
        || nHhmm % 100 > 59 || nSeconds <= 0)
        return FALSE;
    m_nHoldMinute = nHhmm / 100 * 60 + nHhmm % 100;
    m_nHoldSeconds = nSeconds;
    return TRUE;
}

void CZNSessionNotices::CheckScheduledHold(LONGLONG nNow, CZNNotifier& notifier)
{
    if (m_nHoldMinute < 0)
        return;
    const LONG nDate = SimLocalDate(nNow);
    const LONGLONG nFrom = static_cast<LONGLONG>(m_nHoldMinute) * 60000;
    const LONGLONG nMillis = SimLocalMillisOfDay(nNow);
    if (!m_bScheduledHeld) {
        if (nDate != m_nHoldDay && nMillis >= nFrom && nMillis < nFrom + m_nHoldSeconds * 1000LL) {
            m_nHoldDay = nDate;
            m_bScheduledHeld = TRUE;
            SetFeedHeld(TRUE, notifier);
        }
        return;
    }
    if (nDate != m_nHoldDay || nMillis >= nFrom + m_nHoldSeconds * 1000LL) {
        m_bScheduledHeld = FALSE;
        SetFeedHeld(FALSE, notifier);
    }
}
