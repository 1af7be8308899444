/*
 * Polls the device on each update, once one is set.
 */
#include "app/DevicePump.h"

#include "platform/Device.h"

namespace qv {

void DevicePump::Update(float /*seconds*/) {
    if (device) device->Poll();
}

}  // namespace qv
