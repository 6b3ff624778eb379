#include "pages/dialogs/DropArrowButton.h"

namespace {
const int kArrowStrip = 12;
} // namespace

IMPLEMENT_DYNAMIC(CDropArrowButton, CMUIconButton)

BEGIN_MESSAGE_MAP(CDropArrowButton, CMUIconButton)
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CDropArrowButton::CDropArrowButton() {}

CDropArrowButton::~CDropArrowButton() {}

CPoint CDropArrowButton::ArrowTip(const CRect& rect)
{
    return CPoint(rect.right - kArrowStrip / 2, rect.top + rect.Height() / 2);
}

// Rows 1, 3, 5 and 7 pixels wide, the widest at the top, the tip below.
void CDropArrowButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CMUIconButton::DrawItem(lpDrawItemStruct);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CPoint tip = ArrowTip(CRect(lpDrawItemStruct->rcItem));
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    CPen* pOld = pDC->SelectObject(&pen);
    for (int nRow = 0; nRow < 4; ++nRow) {
        pDC->MoveTo(tip.x - nRow, tip.y - nRow);
        pDC->LineTo(tip.x + nRow + 1, tip.y - nRow);
    }
    pDC->SelectObject(pOld);
}

void CDropArrowButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CMUIconButton::OnMouseMove(nFlags, point);
    Invalidate();
    UpdateWindow();
}

void CDropArrowButton::OnSetFocus(CWnd* pOldWnd)
{
    CMUIconButton::OnSetFocus(pOldWnd);
    Invalidate();
}

void CDropArrowButton::OnSysColorChange()
{
    Default();
    Invalidate();
}
