/*
 * Translates between LineParameters codes and the fields of a termios block. applyLineParameters
 * writes baud, word size, stop bits and parity into a copy and commits it only when every field is
 * valid. lineParametersOf reads the same fields back from a block. One table pairs numeric rates
 * with speed_t codes and is searched in both directions.
 */
#include "platform/termios_line.hpp"

#include <array>
#include <cerrno>
#include <utility>

namespace corvan {

namespace {

// 0xFFFF is not a valid rate, size, stop-bit or parity code, so it can mark a field to leave as it
// is.
constexpr unsigned unchanged = 0xFFFF;

// Only these exact rates are accepted: a rate not listed, such as 14400, gives EINVAL.
constexpr std::array<std::pair<unsigned, speed_t>, 22> rates{{
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600},
}};

bool speedOf(unsigned baud, speed_t& speed) {
    for (const auto& [rate, code] : rates) {
        if (rate == baud) {
            speed = code;
            return true;
        }
    }
    return false;
}

// Returns 0 for a speed code not in the table, such as one set outside this code.
unsigned baudOf(speed_t speed) {
    for (const auto& [rate, code] : rates) {
        if (code == speed) {
            return rate;
        }
    }
    return 0;
}

}  // namespace

int applyLineParameters(termios& block, const LineParameters& wanted) {
    // Works on a copy, so an EINVAL in a later field, such as a bad parity after a good baud,
    // leaves block untouched.
    termios changed = block;
    if (wanted.baud != unchanged) {
        speed_t speed = 0;
        if (!speedOf(wanted.baud, speed)) {
            return EINVAL;
        }
        ::cfsetispeed(&changed, speed);
        ::cfsetospeed(&changed, speed);
    }
    if (wanted.dataBits != unchanged) {
        tcflag_t size = 0;
        switch (wanted.dataBits) {
            case 5:
                size = CS5;
                break;
            case 6:
                size = CS6;
                break;
            case 7:
                size = CS7;
                break;
            case 8:
                size = CS8;
                break;
            default:
                return EINVAL;
        }
        // CSIZE covers all the word-size bits, so clearing it first keeps the bits of, say, CS7
        // and CS8 from mixing.
        changed.c_cflag = (changed.c_cflag & ~tcflag_t{CSIZE}) | size;
    }
    if (wanted.stopBits != unchanged) {
        // A UART sends one and a half stop bits for the two-stop-bit setting with 5-bit
        // words, so code 3 maps to the same flag as code 2.
        switch (wanted.stopBits) {
            case 1:
                changed.c_cflag &= ~tcflag_t{CSTOPB};
                break;
            case 2:
            case 3:
                changed.c_cflag |= CSTOPB;
                break;
            default:
                return EINVAL;
        }
    }
    if (wanted.parity != unchanged) {
        // All parity bits and input checking are cleared first, so code 0 means none, and a change
        // from mark to even drops CMSPAR.
        changed.c_cflag &= ~tcflag_t{PARENB | PARODD | CMSPAR};
        changed.c_iflag &= ~tcflag_t{INPCK};
        switch (wanted.parity) {
            case 0:
                break;
            case 1:
                changed.c_cflag |= PARENB | PARODD;
                break;
            case 2:
                changed.c_cflag |= PARENB;
                break;
            case 3:
                // With CMSPAR the parity bit is fixed: with PARODD it is always 1 (mark, code 3),
                // and without it always 0 (space, code 4).
                changed.c_cflag |= PARENB | PARODD | CMSPAR;
                break;
            case 4:
                changed.c_cflag |= PARENB | CMSPAR;
                break;
            default:
                return EINVAL;
        }
        if (wanted.parity != 0) {
            changed.c_iflag |= INPCK;  // a parity setting also checks incoming parity
        }
    }
    block = changed;
    return 0;
}

LineParameters lineParametersOf(const termios& block) {
    LineParameters current;
    // Only the output speed is read, and an unknown speed code gives baud 0.
    current.baud = baudOf(::cfgetospeed(&block));
    switch (block.c_cflag & CSIZE) {
        case CS5:
            current.dataBits = 5;
            break;
        case CS6:
            current.dataBits = 6;
            break;
        case CS7:
            current.dataBits = 7;
            break;
        // CS8, and any other value, both read back as 8 bits.
        default:
            current.dataBits = 8;
            break;
    }
    // Code 3 is never returned: the two-stop-bit flag reads back as 2 whatever the word size.
    current.stopBits = (block.c_cflag & CSTOPB) != 0 ? 2 : 1;
    if ((block.c_cflag & PARENB) == 0) {
        current.parity = 0;
    } else if ((block.c_cflag & CMSPAR) != 0) {
        current.parity = (block.c_cflag & PARODD) != 0 ? 3 : 4;
    } else {
        current.parity = (block.c_cflag & PARODD) != 0 ? 1 : 2;
    }
    return current;
}

}  // namespace corvan
