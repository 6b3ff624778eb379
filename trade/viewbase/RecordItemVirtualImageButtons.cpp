#include "trade/viewbase/RecordItemVirtualImageButtons.h"

#include "trade/viewbase/MutRepImgMgr.h"

IMPLEMENT_DYNAMIC(CRecordItemVirtualImageButtons, CRecordItemVirtualButtons)

CRecordItemVirtualImageButtons::CRecordItemVirtualImageButtons(
    CRowCmdLinkArray* pLinks, int nValue, CSize szImage, int nButtonWidth)
    : CRecordItemVirtualButtons(pLinks, nButtonWidth, FALSE), m_nValue(nValue), m_szImage(szImage)
{
}

int CRecordItemVirtualImageButtons::DrawButtonFace(
    CXTPReportPaintManager*, CDC* pDC, CXTPReportControl*, int nLeft, int nTop, int nRight, int nBottom, int nImage)
{
    CMutRepImgMgr* pManager = GetSharedImageManager(m_szImage.cx == 16);
    CXTPImageManagerIcon* pIcon = pManager->GetImage(static_cast<UINT>(nImage), m_szImage.cx);
    int nWidth = 0;
    if (pIcon != NULL && m_szImage.cx <= nRight - nLeft && m_szImage.cy <= nBottom - nTop) {
        CPoint pt(nLeft + (nRight - nLeft - m_szImage.cx) / 2, nTop + (nBottom - nTop - m_szImage.cy) / 2);
        pIcon->Draw(pDC, pt, m_szImage);
        nWidth = m_szImage.cx + 1;
    }
    pManager->InternalRelease();
    return nWidth;
}
