// What the grid views of modules 4 and 5 share: a grid box filling the
// view, registered for the quote hub's notifications while it exists, its
// font steps, colours, keys and printing, and a chosen entry handed to the
// main window as a link request.
#pragma once

#include "base/FontSetting.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/LinkGridHostWnd.h"

#define GRIDBOXVIEW_GRID_ID 9570

class CGridBoxViewWnd : public CChildViewWnd {
    DECLARE_DYNAMIC(CGridBoxViewWnd)
public:
    void ApplyFonts();
    void ApplyColors();
    void Print(CDC* pDC, int nKind, int nScale, CPrintInfo* pInfo) override;
    // A typed space is the grid's, not the symbol box's.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    const CFontSetting& GetFontSetting() const { return m_font; }

protected:
    CGridBoxViewWnd() = default;

    virtual CLinkGridHostWnd& GetBox() = 0;
    // The box's entries, read when the view is made.
    virtual void FillBox() = 0;
    // The link request of a chosen entry; empty sends nothing.
    virtual CString MakeLinkText(const CString& strLink) = 0;
    virtual int GetLinkKind() const = 0;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    // The bars' list boxes lose their choice over this view.
    afx_msg void OnUpdateListCombo(CCmdUI* pCmdUI);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    CFontSetting m_font;
};
