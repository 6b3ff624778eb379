// The floating pane of the chart inspector: the values of the bar under the
// inspector tool, in a mini frame of its own kind that never docks.
#pragma once

#include "platform/mfc.h"

class CTextPane : public CDialogBar {
    DECLARE_DYNAMIC(CTextPane)
public:
    CTextPane();
    ~CTextPane() override;

    // Floated in a CInspectFrame and hidden.
    BOOL Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, CFont* pFont);

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    CFrameWnd* GetFrame() const { return m_pDockFrame; }

protected:
    BOOL CreateIn(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, CFont* pFont,
        CRuntimeClass* pFrameClass);

    CFrameWnd* m_pDockFrame;
    CSize m_sizeDocked;
    CSize m_sizeCurrent;
    int m_nColumns;
};
