#pragma once

#include <termios.h>

#include "platform/serial_device.hpp"

namespace corvan {

// Line parameters in and out of a terminal settings block. Only the serial device and its
// tests include this: nothing above platform/ sees termios.

// 0xFFFF in a field leaves that setting alone. EINVAL (block untouched) for a rate, size,
// stop-bit or parity code the line cannot take.
int applyLineParameters(termios& block, const LineParameters& wanted);
LineParameters lineParametersOf(const termios& block);

}  // namespace corvan
