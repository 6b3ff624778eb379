#include "outside/muUI/MuLineWidthComboBox.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMuLineWidthComboBox, CComboBox)

namespace {

const int kMaxWidth = 10;
const int kMargin = 4;

} // namespace

void CMuLineWidthComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(rect, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    if (nItem < 0 || nItem >= GetCount())
        return;
    CString strText;
    GetLBText(nItem, strText);
    const int nWidth = std::clamp(std::atoi(strText), 1, kMaxWidth);
    const COLORREF crLine = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const int nTop = rect.top + (rect.Height() - nWidth) / 2;
    pDC->FillSolidRect(CRect(rect.left + kMargin, nTop, rect.right - kMargin, nTop + nWidth), crLine);
}

void CMuLineWidthComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kMaxWidth + 4;
}
