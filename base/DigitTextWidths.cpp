/*
 * Builds a table of character advances for one font and adds them up to give a text's width
 * without measuring it. Build has to succeed before Width answers; -1 sends the caller back to
 * real measuring.
 */
#include "base/DigitTextWidths.h"

#include "base/FontRef.h"

BOOL CDigitTextWidths::Build(CDC* pDC, const CFontRef* pFont)
{
    // Cleared first, so a failed rebuild leaves no old table in use.
    m_bReady = FALSE;
    if (pFont == NULL || pFont->GetHandle() == NULL)
        return FALSE;
    auto width = [&](const CString& str) { return pFont->DoCalcTextSize(pDC, str).cx; };
    for (int i = 0; i < kCount; ++i) {
        const CString strOne(kCharacters[i]);
        m_advance[static_cast<size_t>(i)] = width(strOne);
        // A fraction of a pixel in the advance shows in a run of the longest length.
        CString strRun;
        for (int k = 0; k < kMaxLength; ++k)
            strRun += strOne;
        // An advance of 7.4 measured as 7 gives about 237 for 32 characters, not 224, and is
        // refused.
        if (width(strRun) != kMaxLength * m_advance[static_cast<size_t>(i)])
            return FALSE;
    }
    // Both orders of each pair are tried, since kerning can depend on the order.
    for (int a = 0; a < kCount; ++a) {
        for (int b = 0; b < kCount; ++b) {
            CString strPair(kCharacters[a]);
            strPair += kCharacters[b];
            if (width(strPair) != m_advance[static_cast<size_t>(a)] + m_advance[static_cast<size_t>(b)])
                return FALSE;
        }
    }
    m_bReady = TRUE;
    return TRUE;
}

int CDigitTextWidths::IndexOf(char ch)
{
    for (int i = 0; i < kCount; ++i) {
        if (kCharacters[i] == ch)
            return i;
    }
    return -1;
}

int CDigitTextWidths::Width(const CString& strText) const
{
    // Build proved the sums only up to kMaxLength characters, so longer texts get no answer.
    if (!m_bReady || strText.IsEmpty() || strText.GetLength() > kMaxLength)
        return -1;
    int nWidth = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const int nIndex = IndexOf(strText[i]);
        if (nIndex < 0)
            return -1;
        nWidth += m_advance[static_cast<size_t>(nIndex)];
    }
    return nWidth;
}
