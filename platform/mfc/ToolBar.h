// The tool bar: a row of command buttons whose images come from one strip,
// drawn by us and laid out by the frame like the other control bars. A click
// sends the button's command to the owner; the owner's update handlers enable
// and check the buttons when the thread idles; the owner's TTN_NEEDTEXT
// handler gives the tips, and CBRS_FLYBY shows the prompts in the status bar.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/ControlBar.h"
#include "platform/mfc/ImageList.h"
#include "platform/mfc/ToolBarCtrl.h"

#include <vector>

// A button's style in the low word, its state in the high word; a disabled
// button has TBBS_DISABLED where the control clears TBSTATE_ENABLED.
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_AUTOSIZE MAKELONG(TBSTYLE_AUTOSIZE, 0)
#define TBBS_NOPREFIX MAKELONG(TBSTYLE_NOPREFIX, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

// A TOOLBAR resource as it is stored: a header, then one command id per
// item (0 a separator).
struct CToolBarData {
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: the TBSTYLE_* of the control (TBSTYLE_FLAT draws an edge
    // only round the button under the mouse); rcBorders: the bar's borders.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
        UINT nID = AFX_IDW_TOOLBAR);

    // The resource's image size and commands, and the bitmap of its name,
    // from the resource module, then the program's.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    // The images, cut at the image width; light grey (192, 192, 192) is the face.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // One button per id with the next image, a separator for ID_SEPARATOR;
    // a NULL array makes nIDCount separators to be filled by SetButtonInfo.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // The button must hold the image with 3 pixels round it and a pixel more
    // right and below: a smaller one is refused.
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // In the bar's client area; empty for a bad index.
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // A separator's iImage is its width.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    // The text goes under the image; the buttons grow to hold it.
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    void GetButtonText(int nIndex, CString& rString) const;

    CToolBarCtrl& GetToolBarCtrl() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // The same for a bar whose owner is no frame (a dialog's bars).
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // CBRS_TOOLTIPS turns the bar's tips on and off.
    void SetBarStyle(DWORD dwStyle) override;
    // A button is the tool of its command, with its rectangle; its text is asked for.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    struct CToolButton {
        UINT nID = 0;
        UINT nStyle = TBBS_BUTTON;
        int iImage = 0;
        CString strText;
    };

    BOOL IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()); }
    // The size the buttons are laid out at: the set size, grown for texts.
    CSize GetLayoutButtonSize() const;
    int GetSeparatorWidth(const CToolButton& button) const;
    // The buttons' rectangles from the inside rectangle's corner, along or across.
    std::vector<CRect> CalcButtonRects(BOOL bHorz) const;
    BOOL IsHorzLayout() const;
    int HitTestButton(CPoint point) const;
    void InvalidateButton(int nIndex);
    HIMAGELIST GetDrawImageList() const;
    HFONT GetBarFont() const;

    void DoPaint(CDC* pDC) override;
    virtual void DrawButton(CDC* pDC, int nIndex, const CRect& rcButton);
    void DrawImage(CDC* pDC, int iImage, CPoint pt, BOOL bDisabled);
    // The bar's commands, tips and notifications go to the owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The TB_* messages of the control; FALSE for any other.
    BOOL OnToolBarMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
    // Fly-by: the prompt of the button under the mouse in the owner's status bar.
    void ShowFlyBy(int nIndex);
    void CancelPress();
    // The images cut from the bitmap at the image size.
    BOOL BuildImageWell();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    std::vector<CToolButton> m_buttons;
    CSize m_sizeButton;
    CSize m_sizeImage;
    // The images the bar made from its bitmap, and a list set from outside (not owned).
    HBITMAP m_hbmImageWell;
    CImageList m_imageWell;
    HIMAGELIST m_hImageList;
    HFONT m_hFont;
    DWORD m_dwCtrlStyle;
    // The button the mouse went down on, and the one it is over.
    int m_iButtonCapture;
    int m_iButtonHot;
    // The command whose prompt the bar last showed; 0 none.
    UINT m_nFlyByID;
    BOOL m_bTrackingLeave;
    mutable CToolBarCtrl m_wndCtrl;

    DECLARE_MESSAGE_MAP()
};

// An update handler's view of one button: enabling and checking set its state.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR lpszText) override;
};
