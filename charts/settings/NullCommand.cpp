#include "charts/settings/NullCommand.h"

void CNullCommand::Execute(CWnd*) {}
