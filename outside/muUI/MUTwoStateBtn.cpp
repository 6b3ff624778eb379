#include "outside/muUI/MUTwoStateBtn.h"

#include "outside/muUI/ButtonFace.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CMUTwoStateBtn, CXTButton)

CMUTwoStateBtn::CMUTwoStateBtn() = default;

CMUTwoStateBtn::~CMUTwoStateBtn() = default;

BOOL CMUTwoStateBtn::InitBitmap(UINT nBitmapID, CSize size, int nFirst)
{
    m_strip.DeleteObject();
    m_size = size;
    m_nFirst = nFirst;
    BOOL bLoaded = m_strip.LoadBitmap(nBitmapID);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
    return bLoaded;
}

void CMUTwoStateBtn::SetCheck(int nCheck)
{
    if (m_nCheck == nCheck)
        return;
    m_nCheck = nCheck;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMUTwoStateBtn::Draw(CDC* pDC, const CRect& rect, BOOL bDown)
{
    if (m_strip.m_hObject == nullptr) {
        MUUIDrawButtonFace(pDC, rect, bDown, TRUE);
        return;
    }
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    CDC strip;
    if (!strip.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = strip.SelectObject(&m_strip);
    int x = rect.left + (rect.Width() - m_size.cx) / 2;
    int y = rect.top + (rect.Height() - m_size.cy) / 2;
    pDC->BitBlt(x, y, m_size.cx, m_size.cy, &strip, (m_nFirst + (bDown ? 1 : 0)) * m_size.cx, 0, SRCCOPY);
    strip.SelectObject(pOld);
}

void CMUTwoStateBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    Draw(pDC, lpDrawItemStruct->rcItem, m_nCheck != 0 || (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
}

void CMUTwoStateBtn::Printing(CDC* pDC)
{
    if (pDC == nullptr || m_hWnd == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    Draw(pDC, rect, m_nCheck != 0);
}
