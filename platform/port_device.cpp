#include "platform/port_device.hpp"

#include <cerrno>

namespace corvan {

int PortDevice::saveSettings() {
    return 0;
}

int PortDevice::restoreSettings() {
    return EINVAL;
}

bool PortDevice::hasSavedSettings() const {
    return false;
}

int PortDevice::setLineParameters(const LineParameters&) {
    return 0;
}

int PortDevice::lineParameters(LineParameters&) const {
    return ENOTTY;
}

int PortDevice::setDtr(bool) {
    return 0;
}

int PortDevice::modemLines(unsigned&) const {
    return ENOTTY;
}

int PortDevice::lineCounts(LineCounts&) const {
    return ENOTTY;
}

}  // namespace corvan
