#include "panes/sector/SectorIdxInfo.h"

BEGIN_MESSAGE_MAP(CSectorIdxInfo, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CSectorIdxInfo::OnPaint()
{
    CPaintDC dc(this);
}
