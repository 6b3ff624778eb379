#include "pages/controls/DockDialogBar.h"

IMPLEMENT_DYNAMIC(CDockDialogBar, CDialogBar)

CDockDialogBar::CDockDialogBar() = default;

CDockDialogBar::~CDockDialogBar() = default;
