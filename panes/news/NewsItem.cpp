/*
 * Holds one headline and settles who frees the blocks behind its two handles. TakeHeadline moves
 * them in from a record, ClearHeadline frees them, and copying leaves them with the source.
 */
#include "panes/news/NewsItem.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <cstring>

CString NewsFieldText(const char* psz, size_t nSize)
{
    // A field may be filled to its last byte without a terminator, so the length is bounded by the
    // field's size.
    return CString(psz, static_cast<int>(strnlen(psz, nSize)));
}

CNewsItem::CNewsItem()
{
    memset(&m_headline, 0, sizeof(m_headline));
}

CNewsItem::CNewsItem(const CNewsItem& other)
{
    // The assignment below starts with ClearHeadline, which would free whatever the uninitialised
    // handles held.
    memset(&m_headline, 0, sizeof(m_headline));
    *this = other;
}

CNewsItem& CNewsItem::operator=(const CNewsItem& other)
{
    if (this == &other)
        return *this;
    ClearHeadline();
    m_dwDayTag = other.m_dwDayTag;
    m_tTime = other.m_tTime;
    m_strKey = other.m_strKey;
    m_strSymbols = other.m_strSymbols;
    m_strCodes = other.m_strCodes;
    m_headline = other.m_headline;
    // With the handles zeroed, the blocks are freed once, by the source. The tag count is still
    // copied, so callers must test GetTags for NULL before using it.
    m_headline.m_hTags = 0;
    m_headline.m_hBlock = 0;
    m_nStripe = other.m_nStripe;
    return *this;
}

CNewsItem::~CNewsItem()
{
    ClearHeadline();
}

void CNewsItem::ClearHeadline()
{
    if (m_headline.m_hTags != 0 || m_headline.m_hBlock != 0)
        ZNFreeNewsBlocks(&m_headline);
    memset(&m_headline, 0, sizeof(m_headline));
}

void CNewsItem::TakeHeadline(NewsHeadline* pSource)
{
    ClearHeadline();
    if (pSource == NULL)
        return;
    m_headline = *pSource;
    // Zeroing the source completes the move; otherwise both records would hold the same handles.
    memset(pSource, 0, sizeof(*pSource));
}

const char* CNewsItem::GetTags() const
{
    return m_headline.m_hTags != 0 ? ZNGetNewsTags(m_headline.m_hTags) : NULL;
}

CString CNewsItem::GetProvider() const
{
    return NewsFieldText(m_headline.m_szProvider, sizeof(m_headline.m_szProvider));
}

CString CNewsItem::GetDate() const
{
    return NewsFieldText(m_headline.m_szDate, sizeof(m_headline.m_szDate));
}

CString CNewsItem::GetTitle() const
{
    return NewsFieldText(m_headline.m_szTitle, sizeof(m_headline.m_szTitle));
}
