/*
 * Keeps one settings object, made with its defaults on first use.
 */
#include "platform/DeviceSettings.h"

namespace zb {

DeviceSettings& deviceSettings() {
  static DeviceSettings settings;
  return settings;
}

}  // namespace zb
