#include "outside/muUI/MUTwoStateTextBtn.h"

#include "platform/mfc.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CMUTwoStateTextBtn, CMUTwoStateBtn)

void CMUTwoStateTextBtn::Redraw(BOOL bRedraw)
{
    if (bRedraw && m_hWnd != nullptr) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

void CMUTwoStateTextBtn::SetFaceColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw)
{
    m_crFace[0] = crReleased;
    m_crFace[1] = crPressed;
    Redraw(bRedraw);
}

void CMUTwoStateTextBtn::SetTextColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw)
{
    m_crText[0] = crReleased;
    m_crText[1] = crPressed;
    Redraw(bRedraw);
}

void CMUTwoStateTextBtn::SetBorderColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw)
{
    m_crBorder[0] = crReleased;
    m_crBorder[1] = crPressed;
    Redraw(bRedraw);
}

void CMUTwoStateTextBtn::SetTextFont(CFont* pFont, BOOL bRedraw)
{
    m_pFont = pFont;
    Redraw(bRedraw);
}

void CMUTwoStateTextBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nState = GetCheck() != 0 || (lpDrawItemStruct->itemState & ODS_SELECTED) != 0 ? 1 : 0;
    CRect rect(lpDrawItemStruct->rcItem);
    pDC->FillSolidRect(&rect, m_crFace[nState]);
    pDC->Draw3dRect(&rect, m_crBorder[nState], m_crBorder[nState]);
    CString strText;
    GetWindowText(strText);
    CFont* pOld = m_pFont != nullptr ? pDC->SelectObject(m_pFont) : nullptr;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText[nState]);
    pDC->DrawText(strText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (pOld != nullptr)
        pDC->SelectObject(pOld);
}
