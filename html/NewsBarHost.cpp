#include "html/NewsBarHost.h"

CNewsBarHost::CNewsBarHost() {}

CNewsBarHost::~CNewsBarHost() {}

BOOL CNewsBarHost::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    return CreateBottomBar(pFrame, nTitleID, nBarID, pFont);
}
