/*
 * Replaces only the button face: the base class still lays out the strip and calls DrawButtonFace
 * for framed buttons whose image isn't -1. The FALSE passed to it gives hidden places the button
 * face colour.
 */
#include "trade/viewbase/RecordItemVirtualImageButtons.h"

IMPLEMENT_DYNAMIC(CRecordItemVirtualImageButtons, CRecordItemVirtualButtons)

CRecordItemVirtualImageButtons::CRecordItemVirtualImageButtons(
    CRowCmdLinkArray* pLinks, int nValue, CSize szImage, int nButtonWidth)
    : CRecordItemVirtualButtons(pLinks, nButtonWidth, FALSE), m_nValue(nValue), m_szImage(szImage)
{
}

int CRecordItemVirtualImageButtons::DrawButtonFace(
    CXTPReportPaintManager*, CDC* pDC, CXTPReportControl*, int nLeft, int nTop, int nRight, int nBottom, int nImage)
{
    return DrawStripIcon(pDC, CRect(nLeft, nTop, nRight, nBottom), nImage, m_szImage, TRUE);
}
