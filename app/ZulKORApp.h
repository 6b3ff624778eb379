// The terminal's application object: the language pack, then the main frame
// titled with the pack's product name.
#pragma once

#include "platform/mfc.h"

class CZulKORApp : public CWinApp {
public:
    CZulKORApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    // The product name of the language pack's version record; the
    // application's name when the pack has none.
    CString ProductTitle() const;

    HMODULE m_hLanguagePack;
};
