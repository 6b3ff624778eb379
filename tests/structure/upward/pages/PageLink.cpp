#include "frame/MainFrame.h"
