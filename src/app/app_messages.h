#pragma once
// Every line the game's program writes to the log.

#include "platform/core/log_message.h"

#define SALON_APP_MESSAGES(X) X(ScreenshotSaved, "Saved {}")

namespace msg {
SALON_LOG_TABLE(kAppMessages, SALON_APP_MESSAGES)
}  // namespace msg
