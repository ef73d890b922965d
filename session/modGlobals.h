#pragma once
// The shared procedures every window leans on, each concern in its own header.
#include "session/Errors.h"
