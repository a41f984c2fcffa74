// The app as the window holds it, for tests that run its per-frame update.
#pragma once

#include <memory>

#include "app.h"

namespace veltrimar::samples {

// With a handle for the monitor's lists and the first full scan asked for.
inline HealthSpeedApp app_awaiting_first_scan() {
    HealthSpeedApp a;
    a.shared = std::make_shared<SharedHandle>();
    a.refresh_requested = std::make_shared<RefreshFlag>(true);
    return a;
}

}  // namespace veltrimar::samples
