#include "quotedata/StockNewsHeadlines.h"

#include "base/AppContext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

namespace {

// The five texts of a headline: offset and width.
struct TextField {
    size_t nOffset;
    size_t nWidth;
};
constexpr TextField kTexts[] = {{offsetof(ZNStockNewsHeadline, m_szKey), 20},
    {offsetof(ZNStockNewsHeadline, m_szText1), 5}, {offsetof(ZNStockNewsHeadline, m_szText2), 9},
    {offsetof(ZNStockNewsHeadline, m_szText3), 8}, {offsetof(ZNStockNewsHeadline, m_szTitle), 82}};

BOOL IsSet(LPCSTR psz)
{
    return psz != NULL && *psz != '\0';
}

// A fixed-width text that fills its field has no terminator.
template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// The server's block of headlines, freed however the copy ends.
struct ServerBlock {
    char* p = NULL;
    ~ServerBlock() { ZNFreeBuffer(p); }
};

} // namespace

CStockNewsHeadline::CStockNewsHeadline()
{
    std::memset(&m_record, 0, sizeof(m_record));
}

CStockNewsHeadline::CStockNewsHeadline(const ZNStockNewsHeadline& record) : m_record(record) {}

BOOL CStockNewsHeadline::IsEqual(const ZNStockNewsHeadline& record) const
{
    const char* pMine = reinterpret_cast<const char*>(&m_record);
    const char* pOther = reinterpret_cast<const char*>(&record);
    for (const TextField& field : kTexts)
        if (std::strncmp(pMine + field.nOffset, pOther + field.nOffset, field.nWidth) != 0)
            return FALSE;
    return m_record.m_nNumber == record.m_nNumber;
}

CStockNewsHeadlines::~CStockNewsHeadlines()
{
    Reset();
}

BOOL CStockNewsHeadlines::Setup(LPCSTR pszKey1, LPCSTR pszKey2, int nKey)
{
    Reset();
    if (!IsSet(pszKey1) || !IsSet(pszKey2) || nKey <= 0)
        return FALSE;
    m_strKey1 = pszKey1;
    m_strKey2 = pszKey2;
    m_nKey = nKey;
    m_hNews = ZNGetStockNewsSymbol(pszKey1, pszKey2, nKey);
    if (m_hNews == 0 || !Load()) {
        Reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CStockNewsHeadlines::Load()
{
    if (m_hNews == 0)
        return FALSE;
    DeleteHeadlines();
    ServerBlock block;
    int nCount = 0;
    if (!ZNGetStockNewsHeadline(m_hNews, &block.p, &nCount, GetAppId()))
        return FALSE;
    const auto* pRecords = reinterpret_cast<const ZNStockNewsHeadline*>(block.p);
    try {
        m_arHeadline.reserve(static_cast<size_t>(std::max(nCount, 0)));
        for (int i = 0; i < nCount && pRecords != NULL; ++i)
            m_arHeadline.push_back(std::make_unique<CStockNewsHeadline>(pRecords[i]));
    } catch (const std::bad_alloc&) {
        DeleteHeadlines();
        return FALSE;
    }
    if (GetCount() != std::max(nCount, 0)) {
        DeleteHeadlines();
        return FALSE;
    }
    return TRUE;
}

void CStockNewsHeadlines::Reset()
{
    DeleteHeadlines();
    if (m_hNews != 0)
        ZNReleaseStockNewsSymbol(m_hNews);
    m_hNews = 0;
    m_nKey = 0;
}

void CStockNewsHeadlines::Clear()
{
    if (m_hNews != 0)
        ZNClearStockNewsHeadline(m_hNews, 0);
    Reset();
}

BOOL CStockNewsHeadlines::GetHeadline(int nIndex, void* pRecord) const
{
    if (pRecord == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    std::memcpy(pRecord, &m_arHeadline[static_cast<size_t>(nIndex)]->GetRecord(), sizeof(ZNStockNewsHeadline));
    return TRUE;
}

int CStockNewsHeadlines::FindHeadline(const void* pRecord) const
{
    if (pRecord == NULL)
        return -1;
    ZNStockNewsHeadline record;
    std::memcpy(&record, pRecord, sizeof(record));
    for (int i = 0; i < GetCount(); ++i)
        if (m_arHeadline[static_cast<size_t>(i)]->IsEqual(record))
            return i;
    return -1;
}

BOOL CStockNewsHeadlines::IsSame(const CStockNewsHeadlines* pOther) const
{
    if (pOther == NULL || pOther->GetCount() != GetCount())
        return FALSE;
    for (size_t i = 0; i < m_arHeadline.size(); ++i)
        if (!m_arHeadline[i]->IsEqual(pOther->m_arHeadline[i]->GetRecord()))
            return FALSE;
    return TRUE;
}

BOOL CStockNewsHeadlines::OnNotify(const void* pNotify)
{
    if (pNotify == NULL)
        return FALSE;
    ZNStockNewsNotify notify;
    std::memcpy(&notify, pNotify, sizeof(notify));
    if (m_strKey1.Compare(FieldText(notify.m_szKey1)) != 0
        || m_strKey2.Compare(FieldText(notify.m_szKey2)) != 0
        || notify.m_nKey != m_nKey)
        return FALSE;
    Load();
    return TRUE;
}

BOOL CStockNewsHeadlines::Matches(int nIndex, const void* pNotify) const
{
    if (pNotify == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    ZNStockNewsNotify notify;
    std::memcpy(&notify, pNotify, sizeof(notify));
    const ZNStockNewsHeadline& headline = m_arHeadline[static_cast<size_t>(nIndex)]->GetRecord();
    return notify.m_nKey == m_nKey
        && std::strncmp(headline.m_szKey, notify.m_szKey1, sizeof(headline.m_szKey)) == 0
        && std::strncmp(headline.m_szText2, notify.m_szKey2, sizeof(headline.m_szText2)) == 0
        && headline.m_nNumber == notify.m_nHeadline;
}

BOOL CStockNewsHeadlines::GetDetail(int nIndex, char** ppText, int* pnLength) const
{
    if (m_hNews == 0 || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    const ZNStockNewsHeadline& headline = m_arHeadline[static_cast<size_t>(nIndex)]->GetRecord();
    return ZNGetStockNewsDetail(m_hNews, FieldText(headline.m_szText1), FieldText(headline.m_szText2),
        headline.m_nNumber, ppText, pnLength,
        GetAppId());
}
