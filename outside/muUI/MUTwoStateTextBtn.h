// CMUTwoStateTextBtn: a two-state push button that shows its caption on a
// flat face, with a face, text and border colour for each state.
#pragma once

#include "outside/muUI/MUTwoStateBtn.h"

class CFont;

class CMUTwoStateTextBtn : public CMUTwoStateBtn {
    DECLARE_DYNAMIC(CMUTwoStateTextBtn)
public:
    // Index 0 released, 1 pressed.
    void SetFaceColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw);
    void SetTextColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw);
    void SetBorderColors(COLORREF crReleased, COLORREF crPressed, BOOL bRedraw);
    // Not owned.
    void SetTextFont(CFont* pFont, BOOL bRedraw);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    void Redraw(BOOL bRedraw);

    COLORREF m_crFace[2] = {RGB(64, 64, 64), RGB(0, 0, 128)};
    COLORREF m_crText[2] = {RGB(255, 255, 255), RGB(255, 255, 0)};
    COLORREF m_crBorder[2] = {RGB(128, 128, 128), RGB(128, 128, 128)};
    CFont* m_pFont = nullptr;
};
