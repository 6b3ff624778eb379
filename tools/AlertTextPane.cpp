#include "tools/AlertTextPane.h"

#include "tools/AlertExamineFrame.h"

IMPLEMENT_DYNAMIC(CAlertTextPane, CTextPane)

BOOL CAlertTextPane::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, CFont* pFont)
{
    return CreateIn(pFrame, nCaptionID, nBarID, nColumns, pFont, RUNTIME_CLASS(CAlertInspectFrame));
}
