// CFontStyleStatic: a static label in a font of its own, made from the
// label's font (or, without one, its parent's) with style bits added and
// taken away and, when given, another height.
#pragma once

#include "platform/mfc.h"

// Style bits of the label's font.
#define FONTSTYLE_BOLD 1
#define FONTSTYLE_ITALIC 2
#define FONTSTYLE_UNDERLINE 4
#define FONTSTYLE_STRIKEOUT 8

class CFontStyleStatic : public CStatic {
public:
    CFontStyleStatic(DWORD dwSetStyles, DWORD dwClearStyles, int nHeight);

    // Makes the own font anew and selects it; with no styles and no height
    // an existing own font is selected again. Nothing without any font to
    // start from.
    void ApplyFont(BOOL bRedraw);
    // NULL until the label has a font of its own.
    CFont* GetOwnFont() { return m_font.GetSafeHandle() != nullptr ? &m_font : nullptr; }

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
    DWORD m_dwSetStyles;
    DWORD m_dwClearStyles;
    int m_nHeight;
};
