#include "base/ValueText.h"
#include "frame/MainFrame.h"
