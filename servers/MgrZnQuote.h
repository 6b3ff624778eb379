// The quote-automation module: loads the automation library when the
// install switches the quote interface on; no window.
#pragma once

#include "servers/MgrBase.h"

class CMgrZnQuote : public CMgrBase {
public:
    CMgrZnQuote();

    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    // Does not end with the base's: the module takes no notifications.
    BOOL TermPos() override;

    BOOL IsLibraryLoaded() const { return m_hQuoteLib != NULL; }

private:
    HINSTANCE m_hQuoteLib;
};
