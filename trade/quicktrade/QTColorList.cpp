/*
 * Copies the head of the symbol colours into a member and hands the popup a pointer to that copy.
 */
#include "trade/quicktrade/QTColorList.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

#include <algorithm>

BOOL CQTColorList::GetPopupColors(int, int nCol, int* pCount, const COLORREF** ppColors, COLORREF* pDefault)
{
    CColorSet* pColorSet = GetColorSetOf(NULL);
    if (pColorSet == NULL || !IsColorColumn(nCol))
        return FALSE;
    const CUIntArray* pColors = pColorSet->GetSymbolColors();
    const INT_PTR nCount = std::min<INT_PTR>(64, pColors->GetSize());
    // The copy belongs to the list, so the pointer given out stays valid until the next call
    // refills it.
    m_palette.assign(pColors->GetData(), pColors->GetData() + nCount);
    if (pCount != nullptr)
        *pCount = static_cast<int>(m_palette.size());
    if (ppColors != nullptr)
        *ppColors = m_palette.data();
    if (pDefault != nullptr)
        *pDefault = nCol == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return !m_palette.empty();
}
