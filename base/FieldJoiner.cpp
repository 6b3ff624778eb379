/*
 * Builds one delimited text item by item; numbers are formatted first and pass through AddString,
 * which alone places separators and counts.
 */
#include "base/FieldJoiner.h"

void CFieldJoiner::AddInt(long nValue)
{
    CString strItem;
    strItem.Format("%ld", nValue);
    AddString(strItem);
}

void CFieldJoiner::AddDouble(double dValue)
{
    CString strItem;
    strItem.Format("%f", dValue);
    AddString(strItem);
}

void CFieldJoiner::AddString(const CString& strItem)
{
    // m_nCount is still the number of earlier items: with ';' and ',' five items give "1,2,3,4;5".
    if (m_nCount > 0)
        m_strText += m_chGroupSeparator != '\0' && m_nCount % 4 == 0 ? m_chGroupSeparator : m_chSeparator;
    m_strText += strItem;
    ++m_nCount;
}

void CFieldJoiner::Reset()
{
    m_strText.Empty();
    m_nCount = 0;
}
