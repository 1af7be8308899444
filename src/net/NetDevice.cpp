/*
 * Gathers the device's services and facts into one shared record and builds the server's addresses
 * from it.
 */
#include "net/NetDevice.h"

#include <fmt/format.h>

#include "platform/Device.h"

namespace qv {

std::string NetDevice::HttpBase() const {
    return fmt::format("http://{}:{}/", host, port);
}

std::string NetDevice::WsUrl() const {
    return fmt::format("ws://{}:{}/ws", host, port);
}

// The pointers are borrowed, so the Device must outlive the result. The platform flags, server
// address and purchase event keep their defaults.
NetDevice NetDevice::Of(Device& device, std::string appVersion) {
    NetDevice net;
    net.http = device.http.get();
    net.network = device.network.get();
    net.tokenCipher = device.tokenCipher ? &*device.tokenCipher : nullptr;
    net.store = device.store.get();
    net.adverts = device.adverts.get();
    net.social = device.social.get();
    net.attribution = device.attribution.get();
    net.notifications = device.notifications.get();
    net.deviceId = device.deviceId;
    net.processorCount = device.facts.processorCount;
    net.processorMhz = device.facts.processorMhz;
    net.memoryMb = device.facts.memoryMb;
    net.systemLanguage = device.locale.language;
    net.appVersion = std::move(appVersion);
    return net;
}

// Use assigns into this same object, so a reference taken earlier stays valid and shows the new
// values.
NetDevice& NetDevice::Current() {
    static NetDevice current;
    return current;
}

void NetDevice::Use(NetDevice device) {
    Current() = std::move(device);
}

}  // namespace qv
