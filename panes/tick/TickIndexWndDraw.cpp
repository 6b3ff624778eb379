/*
 * Draws the strip's current item as one line of text, on screen and in print. DrawContent draws
 * into the host page's buffer when there is one and then copies to the screen, while Print uses
 * the given DC directly. Both go through DrawCurrentItem, which finds the key, and DrawItem, which
 * lays out its fields. Colours, fonts and the buffer come from the host page, so nothing is drawn
 * without one.
 */
#include "panes/tick/TickIndexWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKPageWnd.h"
#include "panes/tick/TickModeData.h"

namespace {

constexpr int kBackColor = 20;
constexpr int kTextColor = 21;
constexpr int kNameField = 2;
constexpr int kBracketField = 79;
constexpr int kFields[] = {kNameField, 48, 78, kBracketField};
constexpr int kTextLeft = 27;
constexpr int kFieldGap = 15;
constexpr UINT kIconOn = 9564;
constexpr int kIconSize = 16;

} // namespace

void CTickIndexWnd::DrawContent(CDC* pDC)
{
    CHKPageWnd* pPage = GetHostPane();
    CColorSet* pColors = pPage != NULL ? GetColorSetOf(pPage) : NULL;
    if (pColors == NULL || dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = pPage->GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CRect rcClip;
    {
        // The clip box is taken from a client DC, so unlike the paint DC's it is not narrowed to
        // the invalid region.
        CClientDC dc(this);
        ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    }
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rcClip, pColors->GetColor(kBackColor));
    DrawCurrentItem(pDraw, m_nCurrent);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

void CTickIndexWnd::DrawCurrentItem(CDC* pDC, int nItem)
{
    m_drawn.RemoveAll();
    // Leaving here while no list is held also keeps GetItemKey from resetting m_nCurrent to 0, so
    // the choice survives a paint without lists.
    if (m_pGroup == NULL && m_pRelated == NULL && m_filtered.GetSize() == 0)
        return;
    if (CStockKey* pKey = GetItemKey(nItem))
        DrawItem(pDC, pKey);
}

void CTickIndexWnd::DrawItem(CDC* pDC, CStockKey* pKey)
{
    CHKPageWnd* pPage = GetHostPane();
    CColorSet* pColors = pPage != NULL ? GetColorSetOf(pPage) : NULL;
    if (pColors == NULL)
        return;
    CRect rcText;
    GetClientRect(&rcText);
    const int nClientTop = rcText.top;
    const int nClientBottom = rcText.bottom;
    rcText.DeflateRect(3, 0);
    // The deflate already moved the left edge by 3, so text starts at 27, which is 4 pixels right
    // of the button's edge at 23.
    rcText.left += kTextLeft - 3;
    int x = rcText.left;
    CTickModeData* pData = pPage->GetModeData(1);
    CFont* pOld = NULL;
    for (int nField : kFields) {
        CString strText;
        const int nValue = pKey->GetFieldString(nField, strText);
        COLORREF crText = GetFieldValueColor(this, pColors, pKey, nField, nValue, NULL, strText);
        // The colour was taken from the field's own text before this placeholder replaces it. An
        // empty bracketed field stays empty and gets no brackets.
        if (strText.IsEmpty() && nField != kBracketField)
            strText = "--";
        if (nField == kNameField)
            crText = pColors->GetColor(kTextColor);
        CFont* pFont = pData != NULL ? pData->GetFont(nField == kNameField ? 0 : 1) : NULL;
        if (pFont == NULL)
            break;
        CFont* pPrev = pDC->SelectObject(pFont);
        // Only the first SelectObject returns the DC's original font; later ones return a font
        // chosen in this loop. The break above still reaches the restore below.
        if (pOld == NULL)
            pOld = pPrev;
        if (nField == kBracketField && !strText.IsEmpty())
            strText = "(" + strText + ")";
        const int w = pDC->GetTextExtent(strText).cx;
        // The bracketed field shows whole or not at all.
        if (nField == kBracketField && x + w > rcText.right)
            continue;
        DrawFieldText(pDC, strText, CRect(x, nClientTop, rcText.right, nClientBottom), crText);
        m_drawn.Add(strText);
        // A name 50 pixels wide puts the next field at 27 + 50 + 15 = 92.
        x += w + kFieldGap;
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CTickIndexWnd::DrawFieldText(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText)
{
    const COLORREF crOld = pDC->SetTextColor(crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rcDraw = rc;
    pDC->DrawText(strText, &rcDraw, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

void CTickIndexWnd::Print(CDC* pDC, int nScale)
{
    CHKPageWnd* pPage = GetHostPane();
    CColorSet* pColors = pPage != NULL ? GetColorSetOf(pPage) : NULL;
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(kBackColor));
    DrawCurrentItem(pDC, m_nCurrent);
    if (!::IsWindow(m_button.GetSafeHwnd()))
        return;
    CRect rcButton;
    m_button.GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    // The button is a window of its own, so it is printed separately with the origin moved to its
    // scaled corner: at left 7, top 4 and scale 4 the shift is 28 and 16. The opposite shift
    // afterwards puts the origin back for whoever uses the DC next.
    CHKPageWnd::OffsetOrigin(pDC, rcButton.left * nScale, rcButton.top * nScale);
    m_button.Printing(pDC, kIconOn, kIconSize, kIconSize, 0);
    CHKPageWnd::OffsetOrigin(pDC, -rcButton.left * nScale, -rcButton.top * nScale);
}
