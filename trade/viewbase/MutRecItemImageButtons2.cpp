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
    return DrawStripIcon(pDC, CRect(nLeft, nTop, nRight, nBottom), nImage, m_szImage, FALSE);
}
