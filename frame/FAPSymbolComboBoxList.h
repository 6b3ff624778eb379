// The list of the searching symbol box: the typed part of each row bold, a
// "-" row between the recent symbols and the market's matches (never
// selected), and a ">" row after the fiftieth match that asks for the full
// search dialog.
#pragma once

#include "frame/SymbolComboBoxList.h"

class CFAPSymbolComboBoxList : public CSymbolComboBoxList {
    DECLARE_DYNCREATE(CFAPSymbolComboBoxList)
public:
    CFAPSymbolComboBoxList() = default;
    explicit CFAPSymbolComboBoxList(CWnd* pOwner) : CSymbolComboBoxList(pOwner) {}

    int OnHookKeyDown(UINT nChar, LPARAM lParam) override;

    // The text the rows were last filled for.
    const CString& GetHighlightText() const { return m_strHighlight; }
    void SetHighlightText(const CString& strText) { m_strHighlight = strText; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    // A row picked by the mouse or Enter: "-" nothing, ">" the full search,
    // any other the box's text; then the box runs.
    void ChooseRow(int nRow, BOOL bByKey);
    void ForceFullSearch();
    // The typed part of the text bold, from rc.left on; the right end drawn.
    int DrawHighlighted(CDC* pDC, const CString& strText, CRect rc, BOOL bHighlight);
    // Moves the selection one step and over the "-" row.
    void MoveSelection(UINT nChar);
    void OnListShown();
    // The bold and the bold underlined forms of the DC's font, made once per font.
    void PrepareFonts(CDC* pDC);

    CString m_strHighlight;
    HGDIOBJ m_hFontMadeFrom = NULL;
    CFont m_fontBold;
    CFont m_fontMore;
};
