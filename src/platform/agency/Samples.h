#pragma once

// Fixed content with which the Java side can try the SDK out.

#include <string>

namespace umbrine {

/// Sends a friend a message whose content is of the Java class named by `kind`. False when the kind
/// is unknown or the SDK refuses.
bool SendSampleMessage(const std::string& kind, const std::string& friendOpenId);

/// Returns what the SDK answers.
int ScheduleSampleNotification(const std::string& date, const std::string& hour,
                               const std::string& minute);

}  // namespace umbrine
