#include "panes/sector/SectorDynamic.h"

#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"

BEGIN_MESSAGE_MAP(CSectorDynamic, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefreshData)
    ON_MESSAGE(WM_SECTOR_FONT_CHANGED, OnFontChanged)
END_MESSAGE_MAP()

void CSectorDynamic::OnPaint()
{
    CPaintDC dc(this);
}
