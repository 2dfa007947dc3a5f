#include "platform/port_device_factory.hpp"

#include <cctype>

#include "platform/gpsd_device.hpp"
#include "platform/serial_device.hpp"
#include "platform/udp_device.hpp"

namespace corvan {

namespace {

bool startsWithScheme(std::string_view name, std::string_view scheme) {
    if (name.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

PortKind portKindOf(std::string_view name) {
    if (startsWithScheme(name, "gpsd://")) {
        return PortKind::gpsd;
    }
    if (startsWithScheme(name, "udp://")) {
        return PortKind::udp;
    }
    return PortKind::serial;
}

std::unique_ptr<PortDevice> makePortDevice(PortKind kind) {
    switch (kind) {
        case PortKind::gpsd:
            return std::make_unique<GpsdDevice>();
        case PortKind::udp:
            return std::make_unique<UdpDevice>();
        case PortKind::serial:
            break;
    }
    return std::make_unique<SerialDevice>();
}

int openPortDevice(std::unique_ptr<PortDevice>& device, const std::string& name) {
    const PortKind kind = portKindOf(name);
    if (!device || device->kind() != kind) {
        device = makePortDevice(kind);
    }
    return device->open(name);
}

}  // namespace corvan
