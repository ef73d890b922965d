#pragma once
// The shared procedures every window leans on, each concern in its own header.
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/shared/lists/RVSList.h"
#include "session/shared/database/SchemaHelpers.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/access/SignInCheck.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/TextHelpers.h"
#include "session/shared/access/UserRights.h"
