// CGridTableWnd: the table window base of the grids that draw every cell
// themselves (the alert lists, the sector and sortable quote grids).
#pragma once

#include "quotedata/TableWndBase.h"

class CGridTableWnd : public CTableWndBase {};
