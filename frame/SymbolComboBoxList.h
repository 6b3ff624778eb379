// The drop-down list of the symbol box: an owner-drawn list box owned by the
// main window, sized by its bottom edge only (the height the user drags is
// kept for the next start), never lower than five text lines.
#pragma once

#include "platform/kit.h"

class CSymbolComboBox;

class CSymbolComboBoxList : public CXTPControlComboBoxList {
    DECLARE_DYNCREATE(CSymbolComboBoxList)
public:
    CSymbolComboBoxList();
    // pOwner: the main window the list window belongs to.
    explicit CSymbolComboBoxList(CWnd* pOwner);

    BOOL CreateListBox() override;
    BOOL Popup(CXTPControl* pControl, BOOL bSelectFirst) override;
    BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
    // Keys while the list is up: 0 the key goes on, 1 spent, 2 goes on as the
    // list's tracking ends.
    virtual int OnHookKeyDown(UINT nChar, LPARAM lParam);
    BOOL OnTrackKey(UINT message, UINT nChar, LPARAM lParam) override;

    CSymbolComboBox* GetSymbolBox() const;
    // The box the list serves, known before it first drops.
    void AttachBox(CXTPControlComboBox* pBox) { m_pControlPopup = pBox; }
    CWnd* GetOwnerWnd() const { return m_pOwner; }
    BOOL IsResizeDragging() const { return m_bResizeDrag; }
    void SetResizeDragging(BOOL bDrag) { m_bResizeDrag = bDrag; }
    BOOL IsHeightChosen() const { return m_bHeightChosen; }
    void SetHeightChosen(BOOL bChosen) { m_bHeightChosen = bChosen; }
    int GetMinHeight() const { return m_nMinHeight; }
    // TRUE once after the list let a key go on to the box's edit.
    BOOL TakeKeyPassedOn();
    // The list window shows the box's rows again.
    void SyncRows();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The row's background as the bar's selected item, or the DC's background.
    void DrawRowBackground(CDC* pDC, const CRect& rc, BOOL bSelected);
    // The symbol's name in blue beside its code; FALSE when it has none.
    static BOOL GetRowName(const CString& strRow, CString& strName);
    static int NameOffset(CDC* pDC);
    CString GetRowText(int nRow);
    DECLARE_MESSAGE_MAP()

private:
    void OnNcPaintFrame();

    CWnd* m_pOwner;
    BOOL m_bResizeDrag;
    BOOL m_bHeightChosen;
    int m_nMinHeight;
    // The height the window had when it last closed.
    int m_nChosenHeight;
    BOOL m_bKeyPassedOn;
};
