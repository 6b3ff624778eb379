// A Hong Kong stock's own fixed page: one text field of the listing's facts,
// as the quote server keeps it for HKEX stocks.
#include "outside/muStock/StockKey.h"

#include "outside/muStock/muStockConstants.h"

#include <algorithm>
#include <cstring>

namespace {

const int kInfoColumns = 60;
const int kInfoRows = 1;

} // namespace

// Gives 1 for a Hong Kong stock with attributes while m_bFixPage is not set. The page methods
// below take it as their upper bound, so 0 is the only page number they accept.
int CStockKey::GetFixPageAttrCount() const
{
    return !m_bFixPage && HasAttr() && GetSymbolType() == MU_TYPE_HKSTOCK ? 1 : 0;
}

BOOL CStockKey::GetFixPageAttr(int nPage, FixPageAttr* pAttr) const
{
    if (pAttr == nullptr || nPage < 0 || nPage >= GetFixPageAttrCount())
        return FALSE;
    pAttr->m_bText = 1;
    pAttr->m_nPageID = nPage;
    pAttr->m_nColumns = kInfoColumns;
    pAttr->m_nRows = kInfoRows;
    pAttr->m_nLength = kInfoColumns * kInfoRows;
    return TRUE;
}

BOOL CStockKey::AddFixPage(int nPage, int)
{
    return nPage >= 0 && nPage < GetFixPageAttrCount();
}

BOOL CStockKey::RemoveFixPage(int nPage)
{
    return nPage >= 0 && nPage < GetFixPageAttrCount();
}

// The pointer handed out leads into m_fixPageData and holds until that buffer is next changed. If
// there is nothing to copy, it returns 0 and leaves *ppData alone.
int CStockKey::ReadOwnFixPage(int nLength, const char** ppData)
{
    CString strName;
    GetFieldString(MU_FIELD_NAME, strName);
    CString strText;
    strText.Format("%s 主板上市 每手%d股 以港元買賣", strName.GetString(), GetLotSize());
    const int nCount = std::min(nLength, strText.GetLength());
    if (nCount < 1)
        return 0;
    // One byte more than the text keeps a closing zero: 20 bytes of text take 21, and the count
    // returned is 20.
    m_fixPageData.assign(static_cast<size_t>(nCount) + 1, '\0');
    memcpy(m_fixPageData.data(), strText.GetString(), static_cast<size_t>(nCount));
    *ppData = m_fixPageData.data();
    return nCount;
}
