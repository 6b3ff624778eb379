/*
 * Adds only run-time class information to the inherited ribbon theme.
 */
#include "frame/MenuTheme.h"

IMPLEMENT_DYNAMIC(CMenuTheme, CXTPRibbonTheme)

CMenuTheme::CMenuTheme() = default;
