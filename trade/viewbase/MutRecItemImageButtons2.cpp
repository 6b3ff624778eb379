/*
 * Draws a strip of icon buttons, where DrawStrip does the layout and DrawButtonFace paints one
 * face. On screen a face goes straight to the device, while for a printer it is composed in a
 * memory bitmap first.
 */
#include "trade/viewbase/MutRecItemImageButtons2.h"

CMutRecItemImageButtons2::CMutRecItemImageButtons2(
    CRowCmdLinkArray* pLinks, int nBitmapID, int nImageWidth, int nImageHeight, int nButtonWidth)
    : CMutRecItemButtons2(pLinks, nButtonWidth, FALSE), m_nBitmapID(nBitmapID), m_szImage(nImageWidth, nImageHeight)
{
}

int CMutRecItemImageButtons2::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    DrawStrip(pDrawArgs, TRUE);
    return 0;
}

int CMutRecItemImageButtons2::DrawButtonFace(
    CXTPReportPaintManager*, CDC* pDC, CXTPReportControl*, int nLeft, int nTop, int nRight, int nBottom, int nImage)
{
    const CRect rcButton(nLeft, nTop, nRight, nBottom);
    if (pDC == NULL || !pDC->IsPrinting() || rcButton.IsRectEmpty())
        return DrawStripIcon(pDC, rcButton, nImage, m_szImage, FALSE);
    // A printer takes the icon as a picture on the page's background.
    CDC memDC;
    CBitmap bitmap;
    // If either memory object cannot be made, the icon is drawn directly instead.
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rcButton.Width(), rcButton.Height()))
        return DrawStripIcon(pDC, rcButton, nImage, m_szImage, FALSE);
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    // A new bitmap's pixels are undefined, so the background is filled before the icon goes on.
    memDC.FillSolidRect(0, 0, rcButton.Width(), rcButton.Height(), pDC->GetBkColor());
    const int nWidth
        = DrawStripIcon(&memDC, CRect(0, 0, rcButton.Width(), rcButton.Height()), nImage, m_szImage, FALSE);
    pDC->BitBlt(nLeft, nTop, rcButton.Width(), rcButton.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap must be out of the DC before its destructor can delete it.
    memDC.SelectObject(pOld);
    return nWidth;
}
