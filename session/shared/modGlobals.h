#pragma once
// The shared procedures every window leans on, each concern in its own header.
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/shared/RVSList.h"
#include "session/shared/SchemaHelpers.h"
#include "session/shared/ServerClockHelpers.h"
#include "session/shared/SignInCheck.h"
#include "session/shared/StationLog.h"
#include "session/shared/TextHelpers.h"
#include "session/shared/UserRights.h"
