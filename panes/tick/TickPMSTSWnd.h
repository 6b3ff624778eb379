// The trades view of the pre-market simulation board: the simulated matches
// before the open, listed as the time and sales lists its deals. It lives
// inside the board, keeps settings of its own and follows the pane's fonts.
#pragma once

#include "panes/tick/TickTSWnd.h"

#include <memory>

#define PMS_TRADES_SERIES 48

class CTickPMSTSWnd : public CTickTSWnd {
    DECLARE_DYNCREATE(CTickPMSTSWnd)
public:
    CTickPMSTSWnd();
    ~CTickPMSTSWnd() override;

    CPaneItem* GetPaneItem() override;
    CWnd* GetOwnerPane() override;
    CWnd* GetOwnerWnd() override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    CTickModeData* GetModeData() override;
    void DrawQuoteCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField,
        int nClipRight, int nSymbolType) override;
    void DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField,
        int nClipRight, int nSymbolType) override;

    void SetUpSettings();
    void SyncFonts();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void DrawNoValueCell(CDC* pDC, CFont* pFont, CRect rcCell, int nClipRight);

    std::unique_ptr<CTickModeData> m_pModeData;
};
