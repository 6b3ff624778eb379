#include "tools/TextPane.h"

#include "app/MucMgr.h"
#include "tools/ExamineFrame.h"

IMPLEMENT_DYNAMIC(CTextPane, CDialogBar)

namespace {
const UINT kPaneTemplate = 9484;
const UINT kPaneStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC;
const DWORD kFloatStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
}

CTextPane::CTextPane() : m_pDockFrame(NULL), m_sizeDocked(0, 0), m_sizeCurrent(0, 0), m_nColumns(0) {}

CTextPane::~CTextPane() {}

BOOL CTextPane::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, CFont* pFont)
{
    return CreateIn(pFrame, nCaptionID, nBarID, nColumns, pFont, RUNTIME_CLASS(CInspectFrame));
}

BOOL CTextPane::CreateIn(
    CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, CFont* pFont, CRuntimeClass* pFrameClass)
{
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    if (!CDialogBar::Create(pFrame, kPaneTemplate, kPaneStyle, nBarID))
        return FALSE;
    SetWindowText(LoadResString(nCaptionID));
    if (pFont != NULL)
        SetFont(pFont, FALSE);
    EnableDocking(0);
    CRuntimeClass* pOldClass = pFrame->m_pFloatingFrameClass;
    pFrame->m_pFloatingFrameClass = pFrameClass;
    pFrame->FloatControlBar(this, CPoint(3000, 3000), kFloatStyle);
    pFrame->m_pFloatingFrameClass = pOldClass;
    m_pDockFrame = GetDockingFrame();
    if (m_pDockFrame == NULL || !m_pDockFrame->IsKindOf(pFrameClass))
        return FALSE;
    pFrame->ShowControlBar(this, FALSE, FALSE);
    m_pDockFrame->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    m_sizeDocked = m_sizeDefault;
    m_sizeCurrent = m_sizeDocked;
    m_nColumns = nColumns;
    return TRUE;
}

CSize CTextPane::CalcDynamicLayout(int, DWORD dwMode)
{
    return (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0 ? m_sizeDocked : m_sizeCurrent;
}
