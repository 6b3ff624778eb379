#include "frame/PrintPreview.h"

#include "frame/MainFrame.h"
#include "pages/views/muView.h"

BOOL IsPrintPreviewOf(CWnd* pWnd)
{
    CMainFrame* pMain = GetMainFrameOf(pWnd);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    return pView != NULL && pView->IsPrintPreview();
}
