// The kit's colour picker: a push button that shows its colour and, when
// pressed, opens a drop-down to choose another (message CPM_XT_SHOWPOPUP;
// the kit's own drop-down is the colour dialog, which subclasses replace).
// A drop-down reports a choice with CPN_XT_SELENDOK and the colour as wParam;
// the picker takes it and tells its parent by WM_COMMAND with that same
// notification code.
#pragma once

#include "platform/kit/XTButton.h"
#include "platform/mfc/DataExchange.h"

enum : UINT {
    CPN_XT_SELENDOK = 10028,
    CPN_XT_SELENDCANCEL = 10029,
    CPM_XT_SHOWPOPUP = 10053,
};

class CXTColorPicker : public CXTButton {
    DECLARE_DYNAMIC(CXTColorPicker)
public:
    CXTColorPicker();
    ~CXTColorPicker() override;

    // CLR_DEFAULT shows the default colour.
    void SetColor(COLORREF clr);
    COLORREF GetColor() const { return m_clrColor; }
    void SetDefaultColor(COLORREF clr);
    COLORREF GetDefaultColor() const { return m_clrDefault; }
    // The colour the button shows: its own, else the default.
    COLORREF GetShownColor() const;
    // Style bits handed to the drop-down.
    void ModifyCPStyle(DWORD dwRemove, DWORD dwAdd);
    DWORD GetCPStyle() const { return m_dwPopup; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnClicked();
    afx_msg LRESULT OnShowPopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_clrColor = CLR_DEFAULT;
    COLORREF m_clrDefault = CLR_DEFAULT;
    DWORD m_dwPopup = 0;
};

// The picker's colour to and from value.
void AFXAPI DDX_XTColorPicker(CDataExchange* pDX, int nIDC, COLORREF& value);
