/*
 * Gives the edit its run-time class, derived from CEdit's.
 */
#include "platform/kit/XTPEdit.h"

IMPLEMENT_DYNAMIC(CXTPEdit, CEdit)
