#include "trade/viewbase/MutRecItemButtonBar.h"

#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <optional>

namespace {

const int kButtonWidth = 38;
const COLORREF kGridLine = RGB(128, 128, 128);

// The image centred in the button, from the wide list when the grid has
// it, else from the small one.
void DrawButtonImage(CDC* pDC, CXTPReportControl* pControl, const CRect& rc, int nImage)
{
    CXTPImageManager* pImages = pControl->GetImageManager();
    for (int nWidth : {32, 16}) {
        CXTPImageManagerIcon* pIcon = pImages != NULL ? pImages->GetImage(static_cast<UINT>(nImage), nWidth) : NULL;
        if (pIcon == NULL)
            continue;
        const CSize size = pIcon->GetExtent();
        pIcon->Draw(pDC, CPoint(rc.left + (rc.Width() - size.cx) / 2, rc.top + (rc.Height() - size.cy) / 2), xtpImageNormal);
        return;
    }
}

} // namespace

CMutRecItemButtonBar::CMutRecItemButtonBar(CPtrArray* pButtons)
{
    SetItemData(reinterpret_cast<DWORD_PTR>(static_cast<CQTCellButtonArray*>(pButtons)));
}

CMutRecItemButtonBar::~CMutRecItemButtonBar()
{
    delete GetButtons();
}

int CMutRecItemButtonBar::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    const CRect rcItem = pDrawArgs->rcItem;
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    pPaintManager->m_clrGridLine.SetCustomValue(kGridLine);
    pDC->FillSolidRect(&rcItem, ::GetSysColor(COLOR_BTNFACE));
    CQTCellButtonArray* pButtons = GetButtons();
    if (pButtons == NULL)
        return 0;
    int nShown = 0;
    for (int i = 0; i < pButtons->GetSize(); ++i)
        nShown += pButtons->GetAt(i)->m_bShow ? 1 : 0;
    // Clipped only when the buttons outgrow the cell.
    std::optional<CCellClip> clip;
    if (nShown * kButtonWidth > rcItem.Width())
        clip.emplace(pDC, rcItem);
    int x = pButtons->GetSize() == 1 ? rcItem.left + (rcItem.Width() - kButtonWidth) / 2 : rcItem.left;
    for (int i = 0; i < pButtons->GetSize(); ++i) {
        CQTCellButton* pButton = pButtons->GetAt(i);
        if (!pButton->m_bShow) {
            pButton->m_rc.SetRectEmpty();
            continue;
        }
        pButton->m_rc = CRect(x, rcItem.top, x + kButtonWidth, rcItem.bottom);
        x += kButtonWidth;
        if (pButton->m_bFramed)
            DrawCellButtonFrame(pDC, pButton->m_rc, pButton->m_bPressed);
        if (pButton->m_nImage != -1)
            DrawButtonImage(pDC, pDrawArgs->pControl, pButton->m_rc, pButton->m_nImage);
    }
    return 0;
}

void CMutRecItemButtonBar::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    CQTCellButtonArray* pButtons = GetButtons();
    for (int i = 0; pButtons != NULL && i < pButtons->GetSize(); ++i) {
        CQTCellButton* pButton = pButtons->GetAt(i);
        if (nFlags == MUT_MOUSE_PRESSED)
            pButton->m_bPressed = pButton->m_bShow && pButton->m_rc.PtInRect(point);
        else if (nFlags == MUT_MOUSE_RELEASED)
            pButton->m_bPressed = FALSE;
    }
}

BOOL CMutRecItemButtonBar::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    CQTCellButtonArray* pButtons = GetButtons();
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || pButtons == NULL)
        return FALSE;
    for (int i = 0; i < pButtons->GetSize(); ++i) {
        CQTCellButton* pButton = pButtons->GetAt(i);
        if (!pButton->m_bPressed || !pButton->m_bShow)
            continue;
        pButton->m_bPressed = FALSE;
        CPoint pt(static_cast<int>(pButton->m_nID), 0);
        if (pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt)
            != 0)
            break;
    }
    return TRUE;
}
