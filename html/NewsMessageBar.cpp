#include "html/NewsMessageBar.h"

#include "html/MuDockFrame.h"

namespace {
const UINT kCloseCommand = 9593;
}

BEGIN_MESSAGE_MAP(CNewsMessageBar, CSizingDialogBar)
    ON_COMMAND(kCloseCommand, OnCloseBar)
END_MESSAGE_MAP()

CNewsMessageBar::CNewsMessageBar() {}

CNewsMessageBar::~CNewsMessageBar() {}

BOOL CNewsMessageBar::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    return CreateFloatingBar(pFrame, nTitleID, nBarID, pFont, CSize(4, 2), CSize(5, 3));
}

CSize CNewsMessageBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
        return CalcSizingLayout(nLength, dwMode);
    if ((dwMode & LM_MRUWIDTH) != 0)
        LayoutControls(m_sizeFloating.cx, m_sizeFloating.cy);
    return m_sizeFloating;
}

void CNewsMessageBar::OnCloseBar()
{
    if (CMuDockFrame* pFrame = GetDockFrame())
        pFrame->SendMessage(WM_CLOSE);
}
