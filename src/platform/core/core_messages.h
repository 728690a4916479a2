#pragma once
// Every line the core objects write to the log.

#include "platform/core/log_message.h"

#define SALON_CORE_MESSAGES(X)                     \
  X(NoOperationNamed, "No operation named \"{}\"") \
  X(ParentUnderOwnChild, "Cannot parent an object under its own child")

namespace eng::msg {
SALON_LOG_TABLE(kCoreMessages, SALON_CORE_MESSAGES)
}  // namespace eng::msg
