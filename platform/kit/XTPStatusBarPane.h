// One pane of the toolkit's status bar: its id, text, width and style live
// in the bar; the pane adds colours, alignment, margins, a tool tip, an icon
// index and a control window laid over it.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"

class CWnd;
class CXTPStatusBar;

// No colour of its own: the bar's.
#define COLORREF_NULL ((COLORREF)-1)

class CXTPStatusBarPane : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPStatusBarPane)
public:
    explicit CXTPStatusBarPane(CXTPStatusBar* pStatusBar);
    ~CXTPStatusBarPane() override;

    CXTPStatusBar* GetStatusBar() const { return m_pStatusBar; }
    // The pane's place in the bar, -1 once it has left it.
    int GetIndex() const;
    UINT GetID() const;

    void SetText(LPCTSTR lpszText);
    CString GetText() const;
    void SetWidth(int nWidth);
    int GetWidth() const;
    void SetStyle(UINT nStyle);
    UINT GetStyle() const;
    // Disabled is SBPS_DISABLED: the text is drawn grey, or not at all.
    void SetEnabled(BOOL bEnabled);
    BOOL IsEnabled() const;
    // The text's width (and the icon's) in the bar's font, as the pane's width.
    void BestFit();
    int GetBestFit() const;

    void SetTextColor(COLORREF clrText);
    COLORREF GetTextColor() const { return m_clrText; }
    void SetBackgroundColor(COLORREF clrBackground);
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    // DT_LEFT, DT_CENTER or DT_RIGHT.
    void SetTextAlignment(int nAlign);
    int GetTextAlignment() const { return m_nAlignment; }
    void SetMargins(int nLeft, int nTop, int nRight, int nBottom);
    CRect GetMargins() const { return m_rcMargins; }
    void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip != nullptr ? lpszTooltip : ""; }
    CString GetTooltip() const { return m_strTooltip; }
    void SetIconIndex(int nIconIndex);
    int GetIconIndex() const { return m_nIconIndex; }

    // The control laid over the pane by CXTPStatusBar::AddControl.
    CWnd* GetChild() const { return m_pChild; }
    CRect GetRect() const;
    void Redraw() const;

protected:
    friend class CXTPStatusBar;

    CXTPStatusBar* m_pStatusBar;
    COLORREF m_clrText;
    COLORREF m_clrBackground;
    int m_nAlignment;
    CRect m_rcMargins;
    CString m_strTooltip;
    int m_nIconIndex;
    CWnd* m_pChild;
    BOOL m_bAutoDeleteChild;
};
