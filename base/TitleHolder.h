// The title holder the computed-field service reads a window's columns
// from: the window's column set, by the name the list windows know it by.
#pragma once

#include "base/TitleColumnSet.h"

using CTitleHolder = CTitleColumnSet;
