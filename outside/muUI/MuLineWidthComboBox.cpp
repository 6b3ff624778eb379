#include "outside/muUI/MuLineWidthComboBox.h"

#include "outside/muUI/LineItemDraw.h"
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
    CLineItem item;
    if (!BeginLineItem(*this, lpDrawItemStruct, &item))
        return;
    const int nWidth = std::clamp(std::atoi(item.strText), 1, kMaxWidth);
    const CRect& rect = item.rect;
    const int nTop = rect.top + (rect.Height() - nWidth) / 2;
    item.pDC->FillSolidRect(CRect(rect.left + kMargin, nTop, rect.right - kMargin, nTop + nWidth), item.crLine);
}

void CMuLineWidthComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kMaxWidth + 4;
}
