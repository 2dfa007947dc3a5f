#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/port_device.hpp"

namespace corvan {

// The kind of device a port name calls for: "gpsd://..." and "udp://..." (the scheme in
// any case) are network sources, anything else is the path of a serial device.
PortKind portKindOf(std::string_view name);

std::unique_ptr<PortDevice> makePortDevice(PortKind kind);

// Opens the device a name calls for in `device`, made anew only when the name asks for
// another kind than the one there: a serial device keeps the settings it saved across a
// close. Returns 0 or an errno value.
int openPortDevice(std::unique_ptr<PortDevice>& device, const std::string& name);

}  // namespace corvan
