#include "pages/windows/ToolTipText.h"

#include <algorithm>
#include <cstring>

namespace {
const int kTipChars = 80;
} // namespace

void FillToolTipText(NMHDR* pNMHDR, const CString& strTip)
{
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        auto* pTipW = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        int nWide = ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, pTipW->szText, kTipChars);
        if (nWide == 0)
            pTipW->szText[0] = 0;
        pTipW->szText[kTipChars - 1] = 0;
        return;
    }
    auto* pTipA = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    // Cut at a whole character.
    int nLength = std::min(strTip.GetLength(), kTipChars - 1);
    while (nLength > 0 && nLength < strTip.GetLength() && (static_cast<unsigned char>(strTip[nLength]) & 0xC0) == 0x80)
        --nLength;
    memcpy(pTipA->szText, strTip.GetString(), static_cast<size_t>(nLength));
    pTipA->szText[nLength] = '\0';
}
