#include "html/NoticeBar.h"

CNoticeBar::CNoticeBar() {}

CNoticeBar::~CNoticeBar() {}

BOOL CNoticeBar::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    return CreateFloatingBar(pFrame, nTitleID, nBarID, pFont, CSize(1, 1), CSize(3, 3));
}
