// A brokerage page in a window of the program's own, for the pages the
// desktop's browser cannot be handed: one posted with header lines, one
// whose login form the program fills in. The window deletes itself when
// the user closes it.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/HtmlView.h"
#include "trade/WebFormFiller.h"

#include <memory>

class CBrokerPageView : public CHtmlView {
    DECLARE_DYNCREATE(CBrokerPageView)
public:
    // Each loaded page goes to the frame's filler.
    void OnDocumentComplete(LPCTSTR lpszURL) override;
    void OnTitleChange(LPCTSTR lpszText) override;
};

class CBrokerPageWnd : public CFrameWnd {
public:
    // A new window of the service's pages, shown: they may be signed by the
    // certificates its list entry's "CAFile" names besides the system's (a
    // bare name: that file of the Config folder).
    // NULL when it cannot be made.
    static CBrokerPageWnd* Open(LPCTSTR pszTSID);
    CBrokerPageView* GetView() const { return m_pView; }
    // The filler fills the next page loaded, then goes.
    void SetFiller(std::unique_ptr<CWebFormFiller> pFiller) { m_pFiller = std::move(pFiller); }
    void OnPageComplete(LPCTSTR lpszURL);

protected:
    CBrokerPageWnd() = default;

private:
    CBrokerPageView* m_pView = nullptr;
    std::unique_ptr<CWebFormFiller> m_pFiller;
};
