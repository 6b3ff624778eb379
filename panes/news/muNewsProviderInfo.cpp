#include "panes/news/muNewsProviderInfo.h"

#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "panes/news/NewsHeadlineStore.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <new>

namespace {

const CMULog s_log;

int DecimalAt(LPCSTR psz, int nFrom, int nCount)
{
    int nValue = 0;
    for (int i = nFrom; i < nFrom + nCount; ++i) {
        if (psz[i] < '0' || psz[i] > '9')
            return 0;
        nValue = nValue * 10 + (psz[i] - '0');
    }
    return nValue;
}

} // namespace

long NewsTimeFromText(LPCSTR pszDate, LPCSTR pszTime)
{
    if (pszDate == NULL || strlen(pszDate) != 8)
        return 0;
    const int nYear = DecimalAt(pszDate, 0, 4);
    const int nMonth = DecimalAt(pszDate, 4, 2);
    const int nDay = DecimalAt(pszDate, 6, 2);
    if (nYear == 0 || nMonth == 0 || nDay == 0)
        return 0;
    struct tm when = {};
    when.tm_year = nYear - 1900;
    when.tm_mon = nMonth - 1;
    when.tm_mday = nDay;
    when.tm_isdst = -1;
    if (pszTime != NULL && strlen(pszTime) == 6) {
        when.tm_hour = DecimalAt(pszTime, 0, 2);
        when.tm_min = DecimalAt(pszTime, 2, 2);
        when.tm_sec = DecimalAt(pszTime, 4, 2);
    }
    const time_t t = mktime(&when);
    return t == static_cast<time_t>(-1) ? 0 : static_cast<long>(t);
}

CmuNewsProviderInfo::CmuNewsProviderInfo()
{
    memset(&m_provider, 0, sizeof(m_provider));
}

CmuNewsProviderInfo::~CmuNewsProviderInfo()
{
    Release(TRUE);
}

CString CmuNewsProviderInfo::GetCode() const
{
    return NewsFieldText(m_provider.m_szCode, sizeof(m_provider.m_szCode));
}

BOOL CmuNewsProviderInfo::Setup(const NewsProviderRecord* p, CNewsHeadlineStore* pStore)
{
    if (p == NULL || pStore == NULL)
        return FALSE;
    Release(FALSE);
    const CString strNewCode = NewsFieldText(p->m_szCode, sizeof(p->m_szCode));
    if (m_bSubscribed && strNewCode != GetCode())
        Release(TRUE);
    m_provider = *p;
    m_pStore = pStore;
    if (!m_bSubscribed) {
        s_log(MULOG_LEVEL_TRACE).Write("CmuNewsProviderInfo::Setup call ZNAddNews %s", static_cast<LPCTSTR>(strNewCode));
        m_bSubscribed = ZNAddNews(strNewCode);
    }
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetNewsSymbolInfos(&m_provider, &pRecords, &nCount)) {
        Release(FALSE);
        return FALSE;
    }
    try {
        const NewsDayRecord* pDays = reinterpret_cast<const NewsDayRecord*>(pRecords);
        m_days.assign(pDays, pDays + (pRecords != NULL && nCount > 0 ? nCount : 0));
        m_handles.assign(m_days.size(), 0);
    } catch (const std::bad_alloc&) {
        ZNFreeBuffer(pRecords);
        Release(FALSE);
        return FALSE;
    }
    ZNFreeBuffer(pRecords);
    for (size_t i = 0; i < m_days.size(); ++i) {
        m_handles[i] = ZNGetNewsSymbol(&m_days[i], NewsFieldText(m_days[i].m_szDate, sizeof(m_days[i].m_szDate)));
        if (m_handles[i] != 0 && m_days[i].m_nCount != 0)
            FetchHeadlines(static_cast<int>(i), 1, m_days[i].m_nCount);
    }
    return TRUE;
}

void CmuNewsProviderInfo::Release(BOOL bUnsubscribe)
{
    if (m_pStore != NULL)
        m_pStore->RemoveProvider(GetCode());
    for (ZNHANDLE hDay : m_handles)
        if (hDay != 0)
            ZNReleaseNewsSymbol(hDay);
    m_handles.clear();
    m_days.clear();
    if (bUnsubscribe && m_bSubscribed) {
        s_log(MULOG_LEVEL_TRACE).Write("CmuNewsProviderInfo::Release call ZNRemoveNews %s", static_cast<LPCTSTR>(GetCode()));
        ZNRemoveNews(GetCode());
        m_bSubscribed = FALSE;
    }
}

int CmuNewsProviderInfo::FindDay(LPCSTR pszDate) const
{
    if (pszDate == NULL)
        return -1;
    for (size_t i = 0; i < m_days.size(); ++i)
        if (strncmp(m_days[i].m_szDate, pszDate, sizeof(m_days[i].m_szDate)) == 0)
            return static_cast<int>(i);
    return -1;
}

const NewsDayRecord* CmuNewsProviderInfo::GetDay(int i) const
{
    return i >= 0 && i < GetDayCount() ? &m_days[static_cast<size_t>(i)] : NULL;
}

ZNHANDLE CmuNewsProviderInfo::GetDayHandle(int i) const
{
    return i >= 0 && i < static_cast<int>(m_handles.size()) ? m_handles[static_cast<size_t>(i)] : 0;
}

BOOL CmuNewsProviderInfo::FetchHeadlines(int nDay, int nStart, int nCount)
{
    const ZNHANDLE hDay = GetDayHandle(nDay);
    if (m_pStore == NULL || GetDay(nDay) == NULL || hDay == 0 || nCount <= 0)
        return FALSE;
    std::unique_ptr<NewsHeadline[]> pRecords(new (std::nothrow) NewsHeadline[static_cast<size_t>(nCount)]());
    if (!pRecords)
        return FALSE;
    const int nFilled = ZNGetNewsHeadline(hDay, pRecords.get(), nStart, nCount, GetAppId());
    for (int i = 0; i < nFilled; ++i) {
        NewsHeadline& record = pRecords[static_cast<size_t>(i)];
        const long t = NewsTimeFromText(NewsFieldText(record.m_szDate, sizeof(record.m_szDate)),
            NewsFieldText(record.m_szTime, sizeof(record.m_szTime)));
        if (t == 0)
            continue;
        CString strKey;
        strKey.Format("%s,%s,%d", static_cast<LPCTSTR>(NewsFieldText(record.m_szProvider, sizeof(record.m_szProvider))),
            static_cast<LPCTSTR>(NewsFieldText(record.m_szDate, sizeof(record.m_szDate))), record.m_nSerial);
        if (!strKey.IsEmpty() && record.m_szTitle[0] != '\0')
            m_pStore->AddHeadline(m_days[static_cast<size_t>(nDay)].m_dwTag, t, strKey, &record);
    }
    NewsDayRecord& day = m_days[static_cast<size_t>(nDay)];
    if (nStart + nCount - 1 > day.m_nCount)
        day.m_nCount = static_cast<short>(nStart + nCount - 1);
    for (int i = 0; i < nFilled; ++i)
        if (pRecords[static_cast<size_t>(i)].m_hTags != 0 || pRecords[static_cast<size_t>(i)].m_hBlock != 0)
            ZNFreeNewsBlocks(&pRecords[static_cast<size_t>(i)]);
    return TRUE;
}
