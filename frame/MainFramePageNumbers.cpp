// The main window's page number commands: the user's numbers and the whole
// table as HTML.
#include "frame/MainFrame.h"

#include "base/ModalGuard.h"
#include "pages/dialogs/PageNoDlg.h"
#include "pages/dialogs/PageNoHtmlDlg.h"

namespace {
// Refused while another modal dialog is open.
template <class Dialog>
void RunGuarded(CWnd* pParent)
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pParent))
        return;
    Dialog dlg(pParent);
    dlg.DoModal();
}
} // namespace

void CMainFrame::OnPageNumbers()
{
    RunGuarded<CPageNoDlg>(this);
}

void CMainFrame::OnPageNumberTable()
{
    RunGuarded<CPageNoHtmlDlg>(this);
}
