#include "html/MatchReportBarHost.h"

CMatchReportBarHost::CMatchReportBarHost() {}

CMatchReportBarHost::~CMatchReportBarHost() {}

BOOL CMatchReportBarHost::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    return CreateBottomBar(pFrame, nTitleID, nBarID, pFont);
}
