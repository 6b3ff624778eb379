// One window's font choice: a size from the size table (points, 0 for none
// yet), a text face and a digit face (empty: the font manager's), and the
// fonts of that choice one table step larger or smaller.
#pragma once

#include "platform/mfc.h"

#include <array>

class CFontSetting {
public:
    // The sizes a choice may take, smallest first.
    static const std::array<int, 15>& GetSizeTable();
    // One table step up or down from nSize, which need not be in the table;
    // 0 when there is none.
    static int StepFontSize(int nSize, BOOL bLarger);
    // The system parameters' default size, the screen's without them.
    static int GetDefaultFontSize();

    const int& GetFontSize() const { return m_nSize; }
    CFontSetting& SetFontSize(int nSize);
    const CString& GetTextFace() const { return m_strTextFace; }
    void SetTextFace(LPCSTR lpszFace) { m_strTextFace = lpszFace; }
    const CString& GetDigitFace() const { return m_strDigitFace; }
    void SetDigitFace(LPCSTR lpszFace) { m_strDigitFace = lpszFace; }

    // TRUE when the size changed.
    BOOL ResetFontSize();
    BOOL CanEnlargeFont() const { return StepFontSize(m_nSize, TRUE) != 0; }
    BOOL CanShrinkFont() const { return StepFontSize(m_nSize, FALSE) != 0; }
    BOOL EnlargeFont();
    BOOL ShrinkFont();

    // Type 0 text, 1 and 2 digits, at the size or one table step off (the
    // size itself at the table's ends); NULL without a size.
    CFont* GetFont(int nType) const;
    CFont* GetLargerFont(int nType) const;
    CFont* GetSmallerFont(int nType) const;
    // Commands 6105 (larger) and 6106 (smaller) as a step is possible.
    void OnUpdateFontSizeCmd(CCmdUI* pCmdUI) const;

private:
    int m_nSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
};
