/*
 * Fills a tool tip's text request in the wide or the narrow structure its code names, either cut
 * to fit the request's own array or whole in a buffer that lpszText then points at.
 */
#include "pages/windows/ToolTipText.h"

#include <algorithm>
#include <cstring>

namespace {
const int kTipChars = 80;
} // namespace

void FillToolTipText(NMHDR* pNMHDR, const CString& strTip)
{
    // Cut at a whole character, in either form: a long text shows its start.
    int nLength = std::min(strTip.GetLength(), kTipChars - 1);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If byte 79 is one, the cut steps back
    // to that character's first byte, which is then left out too.
    while (nLength > 0 && nLength < strTip.GetLength() && (static_cast<unsigned char>(strTip[nLength]) & 0xC0) == 0x80)
        --nLength;
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        auto* pTipW = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        const int nWide = ::MultiByteToWideChar(CP_ACP, 0, strTip, nLength, pTipW->szText, kTipChars - 1);
        // A conversion that returns 0 leaves an empty tip.
        pTipW->szText[std::max(nWide, 0)] = 0;
        return;
    }
    auto* pTipA = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    memcpy(pTipA->szText, strTip.GetString(), static_cast<size_t>(nLength));
    pTipA->szText[nLength] = '\0';
}

void FillLongToolTipText(NMHDR* pNMHDR, const CString& strTip, std::unique_ptr<char[]>& pText,
    std::unique_ptr<WCHAR[]>& pTextW)
{
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        auto* pTip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        const int nChars = ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, NULL, 0);
        // At least one zeroed character, so a failed count still gives an empty string.
        pTextW.reset(new WCHAR[static_cast<size_t>(std::max(nChars, 1))]());
        ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, pTextW.get(), nChars);
        pTip->lpszText = pTextW.get();
        return;
    }
    auto* pTip = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    const size_t nLength = static_cast<size_t>(strTip.GetLength());
    pText.reset(new char[nLength + 1]);
    memcpy(pText.get(), strTip.GetString(), nLength + 1);
    pTip->lpszText = pText.get();
}
