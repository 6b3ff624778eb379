/*
 * Raises the kit's row height to fit the cell whose stacked captions need the most room. Cells of
 * other types do not count beyond what the kit measured. Without a record or control the kit's
 * height stands.
 */
#include "trade/viewbase/VariantReportRow.h"

#include "trade/viewbase/ZulReportRecordItemVariant.h"

#include <algorithm>
#include <memory>

int CVariantReportRow::GetHeight(CDC* pDC, int nWidth)
{
    const int nKitHeight = CXTPReportRow::GetHeight(pDC, nWidth);
    if (m_pRecord == nullptr || m_pControl == nullptr)
        return nKitHeight;
    // Measuring without a DC of the draw, the grid's text font stands in.
    std::unique_ptr<CClientDC> pOwnDC;
    CFont* pOldFont = nullptr;
    if (pDC == nullptr) {
        pOwnDC = std::make_unique<CClientDC>(m_pControl);
        pOldFont = pOwnDC->SelectObject(m_pControl->GetPaintManager()->GetTextFont());
        pDC = pOwnDC.get();
    }
    int nHeight = nKitHeight;
    for (int i = 0; i < m_pRecord->GetItemCount(); ++i) {
        auto* pVariant = dynamic_cast<CZulReportRecordItemVariant*>(m_pRecord->GetItem(i));
        if (pVariant == nullptr)
            continue;
        int nSum = 0;
        for (int nLine = 0; nLine < pVariant->GetLineCount(); ++nLine) {
            CXTPReportRecordItem* pLine = pVariant->GetSubItem(nLine);
            const CString caption = pLine != nullptr ? pLine->GetCaption(nullptr) : CString();
            // Empty captions add nothing, not even the 4 pixels. Three lines of 13-pixel text need
            // 3 * (13 + 4) = 51.
            if (!caption.IsEmpty())
                nSum += pDC->GetTextExtent(caption).cy + 4;
        }
        nHeight = std::max(nHeight, nSum);
    }
    // The old font goes back before pOwnDC is destroyed, so the grid's font is not left selected
    // in it.
    if (pOwnDC)
        pOwnDC->SelectObject(pOldFont);
    return nHeight;
}
