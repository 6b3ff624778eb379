// The commands that tool bars may carry, each with its kind, and the list of
// them that the user may put on his own tool bars.
#pragma once

#include "platform/afx.h"

// Kinds of a command in the table.
#define BARCMD_PLAIN 1
#define BARCMD_GROUP 2
#define BARCMD_MEMBER 3

// The kind of the command, 0 when the table does not hold it.
int GetBarCommandKind(UINT nCmd);

// The command stands in the list.
BOOL IsCommandIn(const CUIntArray& arrCommands, UINT nCmd);

// Entry 0 a separator, then every plain command and group in table order;
// built once for the program's life.
BOOL BuildCustomizableCommands();
CUIntArray& GetCustomizableCommands();
