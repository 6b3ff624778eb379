#include "outside/muUI/MuLineStyleComboBox.h"

#include "platform/gdi/DeviceContext.h"
#include "outside/muUI/LineItemDraw.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Pen.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMuLineStyleComboBox, CComboBox)

namespace {

const int kMargin = 4;
const int kItemHeight = 14;

} // namespace

void CMuLineStyleComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CLineItem item;
    if (!BeginLineItem(*this, lpDrawItemStruct, &item))
        return;
    const int nStyle = std::clamp(std::atoi(item.strText), PS_SOLID, PS_DASHDOTDOT);
    CPen pen(nStyle, 1, item.crLine);
    CPen* pOld = item.pDC->SelectObject(&pen);
    const int nMode = item.pDC->SetBkMode(TRANSPARENT);
    const int y = item.rect.top + item.rect.Height() / 2;
    item.pDC->MoveTo(item.rect.left + kMargin, y);
    item.pDC->LineTo(item.rect.right - kMargin, y);
    item.pDC->SetBkMode(nMode);
    item.pDC->SelectObject(pOld);
}

void CMuLineStyleComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kItemHeight;
}
