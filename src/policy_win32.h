#pragma once
// The policy values an administrator (or group policy) sets for every user of a Windows
// computer: Lock and FullScreen under HKLM\Software\Policies\Gomblo.

#include "game/settings.h"

namespace gomblo {

SettingsRead ReadPolicy();

}  // namespace gomblo
