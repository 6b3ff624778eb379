// One window's font choice: a size from the size table (0 for none yet), a
// text face and a digit face (empty: the font manager's), and nine slots
// holding the fonts last handed out: types 0-2 at the size, one step or more
// larger, and smaller.
#pragma once

#include "base/FontRef.h"
#include "base/FontSlot.h"
#include "base/IFontSetting.h"
#include "platform/mfc.h"

#include <array>

class CFontSetting : public IFontSetting {
public:
    CFontSetting() = default;
    CFontSetting(const CFontSetting& other) = default;
    CFontSetting& operator=(const CFontSetting& other) = default;
    virtual ~CFontSetting() = default;

    // The sizes a choice may take, smallest first.
    static const std::array<int, 15>& GetSizeTable();
    // The system parameters' default size, the screen's without them.
    static int GetDefaultFontSize();

    const int& GetFontSize() const override { return m_nSize; }
    CFontSetting& SetFontSize(int nSize) override;
    const CString& GetTextFace() const override { return m_strTextFace; }
    void SetTextFace(LPCSTR lpszFace) override { m_strTextFace = lpszFace; }
    const CString& GetDigitFace() const override { return m_strDigitFace; }
    void SetDigitFace(LPCSTR lpszFace) override { m_strDigitFace = lpszFace; }

    // TRUE when the size changed.
    BOOL ResetFontSize() override;
    // A size not in the table can be neither enlarged nor shrunk.
    BOOL CanEnlargeFont() const override;
    BOOL CanShrinkFont() const override;
    BOOL EnlargeFont() override;
    BOOL ShrinkFont() override;

    // Type 0 text, 1 and 2 digits; with bSystemFace the manager's default
    // faces rather than the setting's. A size not in the table steps to the
    // screen's size.
    CFontRef* GetFont(int nType, BOOL bSystemFace) const override;
    CFontRef* GetFontUncached(int nType, BOOL bSystemFace) const override;
    CFontRef* GetLargerFont(int nSteps, int nType, BOOL bSystemFace) const override;
    CFontRef* GetSmallerFont(int nSteps, int nType, BOOL bSystemFace) const override;
    // New fonts the caller deletes.
    CFontRef* GetLargerFontUncached(int nSteps, int nType, BOOL bSystemFace) const override;
    CFontRef* GetSmallerFontUncached(int nSteps, int nType, BOOL bSystemFace) const override;

    // The drawing fonts of the setting's own faces: at the size and one step off.
    CFont* GetFont(int nType) const;
    CFont* GetLargerFont(int nType) const;
    CFont* GetSmallerFont(int nType) const;
    // Commands 6105 (larger) and 6106 (smaller) as a step is possible.
    void OnUpdateFontSizeCmd(CCmdUI* pCmdUI) const;

private:
    CString FaceOf(int nType, BOOL bSystemFace) const;
    CFontRef* GetFontOfSize(int nSize, int nType, int nSlot, BOOL bSystemFace) const;
    CFontRef* NewFontOfSize(int nSize, int nType, BOOL bSystemFace) const;

    int m_nSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
    // A cache of fonts, refilled from const getters.
    mutable std::array<CFontSlot, 9> m_slots;
};
