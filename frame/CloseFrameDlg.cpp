#include "frame/CloseFrameDlg.h"

BEGIN_MESSAGE_MAP(CCloseFrameDlg, CDialog)
    ON_BN_CLICKED(IDC_CLOSE_THIS_ONLY, OnCloseThisOnly)
END_MESSAGE_MAP()

void CCloseFrameDlg::OnCloseThisOnly()
{
    EndDialog(kCloseThis);
}
