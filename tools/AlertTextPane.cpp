#include "tools/AlertTextPane.h"

#include "tools/AlertExamineFrame.h"

IMPLEMENT_DYNAMIC(CAlertTextPane, CTextPane)

BOOL CAlertTextPane::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font)
{
    return CreateIn(pFrame, nCaptionID, nBarID, nColumns, font, RUNTIME_CLASS(CAlertInspectFrame));
}
