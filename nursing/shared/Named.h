#pragma once
#include "platform/ui/Named.h"

namespace nursing {

using ui::Named;

}  // namespace nursing
