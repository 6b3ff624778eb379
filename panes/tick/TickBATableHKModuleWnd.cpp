/*
 * Adds only runtime class data and an empty message map, leaving message handling to
 * CTickBATableWnd.
 */
#include "panes/tick/TickBATableHKModuleWnd.h"

IMPLEMENT_DYNCREATE(CTickBATableHKModuleWnd, CTickBATableWnd)

BEGIN_MESSAGE_MAP(CTickBATableHKModuleWnd, CTickBATableWnd)
END_MESSAGE_MAP()

CTickBATableHKModuleWnd::CTickBATableHKModuleWnd() = default;

CTickBATableHKModuleWnd::~CTickBATableHKModuleWnd() = default;
