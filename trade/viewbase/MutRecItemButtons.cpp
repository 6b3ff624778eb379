#include "trade/viewbase/MutRecItemButtons.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNCREATE(CQuickRecItemButton, CMutBaseRecItem)

int DrawStripIcon(CDC* pDC, const CRect& rcButton, int nImage, CSize szImage, BOOL bCentre)
{
    CMutRepImgMgr* pManager = GetSharedImageManager(szImage.cx == 16);
    CXTPImageManagerIcon* pIcon = pManager->GetImage(static_cast<UINT>(nImage), szImage.cx);
    int nWidth = 0;
    if (pIcon != NULL && szImage.cx <= rcButton.Width() && szImage.cy <= rcButton.Height()) {
        const int nLeft = bCentre ? rcButton.left + (rcButton.Width() - szImage.cx) / 2 : rcButton.left + 1;
        pIcon->Draw(pDC, CPoint(nLeft, rcButton.top + (rcButton.Height() - szImage.cy) / 2), szImage);
        nWidth = szImage.cx + 1;
    }
    pManager->InternalRelease();
    return nWidth;
}

COLORREF StripRowColor(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bRowColors)
{
    if (bRowColors)
        if (CColorSet* pColorSet = GetColorSetOf(pDrawArgs->pControl)) {
            const int nRow = pDrawArgs->pRow != NULL ? pDrawArgs->pRow->GetIndex() : 0;
            return pColorSet->GetColor(nRow % 2 != 0 ? 58 : 59);
        }
    return ::GetSysColor(COLOR_BTNFACE);
}

CRowCmdLinkArray::~CRowCmdLinkArray()
{
    for (int i = 0; i < GetSize(); ++i)
        delete GetLink(i);
}

void SendPressedButtons(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs, CRowCmdLinkArray* pLinks)
{
    for (int i = 0; i < pLinks->GetSize(); ++i) {
        CRowCmdLink* pLink = pLinks->GetLink(i);
        if (!pLink->m_bPressed || !pLink->IsShown())
            continue;
        pLink->m_bPressed = FALSE;
        CPoint pt(static_cast<int>(pLink->m_nCmdID), 0);
        if (pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, pItem, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt)
            != 0)
            break;
    }
}

void TrackPressPoint(UINT nFlags, CPoint point, CPoint& ptPress)
{
    if (nFlags == MUT_MOUSE_PRESSED)
        ptPress = point;
    else if (nFlags == MUT_MOUSE_RELEASED)
        ptPress = CPoint(-1, -1);
}

BOOL SendClickPoint(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs, CPoint& ptPress)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL)
        return FALSE;
    ptPress = CPoint(-1, -1);
    CPoint pt = pClickArgs->ptClient;
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, pItem, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt);
    return TRUE;
}

void DrawCellButtonFrame(CDC* pDC, const CRect& rc, BOOL bPressed)
{
    if (bPressed) {
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_WINDOW));
        return;
    }
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_3DDKSHADOW));
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    pDC->Draw3dRect(&rcInner, ::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_BTNSHADOW));
}

CMutRecItemButtons::CMutRecItemButtons(CRowCmdLinkArray* pLinks, int nButtonWidth) : m_nButtonWidth(nButtonWidth)
{
    SetItemData(reinterpret_cast<DWORD_PTR>(pLinks));
}

CMutRecItemButtons::~CMutRecItemButtons()
{
    delete GetLinks();
}

int CMutRecItemButtons::DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl,
    int nLeft, int nTop, int nRight, int nBottom, int nImage)
{
    return pPaintManager->DrawBitmap(pDC, pControl, CRect(nLeft, nTop, nRight, nBottom), nImage).cx;
}

int CMutRecItemButtons::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CCellClip clip(pDC, rcItem);
    XTP_REPORTRECORDITEM_METRICS metrics;
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    if (metrics.clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pDC->FillSolidRect(&rcItem, metrics.clrBackground);
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks != NULL && pLinks->GetSize() > 0) {
        CRect rcButton(rcItem.left, rcItem.top, rcItem.left + m_nButtonWidth, rcItem.bottom);
        for (int i = 0; i < pLinks->GetSize(); ++i) {
            CRowCmdLink* pLink = pLinks->GetLink(i);
            pLink->m_rcHit = rcButton;
            pDC->FillSolidRect(&rcButton, ::GetSysColor(COLOR_BTNFACE));
            if (pLink->m_bFramed)
                DrawCellButtonFrame(pDC, rcButton, pLink->m_bPressed);
            if (pLink->m_nImage != -1)
                DrawButtonFace(pDrawArgs->pControl->GetPaintManager(), pDC, pDrawArgs->pControl, rcButton.left,
                    rcButton.top, rcButton.right, rcButton.bottom, pLink->m_nImage);
            rcButton.OffsetRect(m_nButtonWidth, 0);
        }
    } else if (pLinks != NULL && pDrawArgs->pControl->GetFocus() == pDrawArgs->pControl && pDrawArgs->pRow != NULL
        && pDrawArgs->pRow->IsSelected()) {
        CMutBaseRecItem::Draw(pDrawArgs);
    }
    return 0;
}

void CMutRecItemButtons::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks == NULL)
        return;
    for (int i = 0; i < pLinks->GetSize(); ++i) {
        CRowCmdLink* pLink = pLinks->GetLink(i);
        if (nFlags == MUT_MOUSE_PRESSED)
            pLink->m_bPressed = pLink->m_rcHit.PtInRect(point);
        else if (nFlags == MUT_MOUSE_RELEASED)
            pLink->m_bPressed = FALSE;
    }
}

BOOL CMutRecItemButtons::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || GetLinks() == NULL)
        return FALSE;
    SendPressedButtons(this, pClickArgs, GetLinks());
    return TRUE;
}

CQuickRecItemButton::CQuickRecItemButton() : CMutRecItemButtons(NULL) { }

CQuickRecItemButton::CQuickRecItemButton(CRowCmdLinkArray* pLinks, int nButtonWidth)
    : CMutRecItemButtons(pLinks, nButtonWidth)
{
}

CString CQuickRecItemButton::GetButtonTooltip(CPoint point, CRect& rcItem) const
{
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks == NULL || pLinks->GetSize() == 0)
        return CString();
    int n = static_cast<int>(pLinks->GetSize());
    int nWidth = rcItem.Width();
    for (int i = 0; i < n; ++i) {
        CRect rcPart(rcItem.left + nWidth * i / n, rcItem.top, rcItem.left + nWidth * i / n + nWidth / n, rcItem.bottom);
        if (rcPart.PtInRect(point)) {
            rcItem = rcPart;
            return CStrUtil::LoadResourceString(pLinks->GetLink(i)->m_nCmdID);
        }
    }
    return CString();
}

CMutRecItemImageButtons::CMutRecItemImageButtons(
    CRowCmdLinkArray* pLinks, int nBitmapID, int nImageWidth, int nImageHeight, int nButtonWidth)
    : CMutRecItemButtons(pLinks, nButtonWidth), m_nBitmapID(nBitmapID), m_nImageWidth(nImageWidth),
      m_nImageHeight(nImageHeight)
{
}

int CMutRecItemImageButtons::DrawButtonFace(
    CXTPReportPaintManager*, CDC* pDC, CXTPReportControl*, int nLeft, int nTop, int nRight, int nBottom, int nImage)
{
    return DrawStripIcon(pDC, CRect(nLeft, nTop, nRight, nBottom), nImage, CSize(m_nImageWidth, m_nImageHeight), FALSE);
}
