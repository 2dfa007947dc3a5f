#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace corvan {

// The port the receiver initialisation is written to (the GPS port, else the switch port).
class ReceiverPort {
  public:
    virtual ~ReceiverPort() = default;
    virtual void write(std::string_view text) = 0;
};

// The two initialisation sentences for the given UTC time, exactly as the receiver takes
// them: no checksum digits after "*" and no line end.
std::vector<std::string> receiverInitialisation(const std::tm& utc);
// Writes them to port; nothing when there is no port.
void sendReceiverInitialisation(ReceiverPort* port, const std::tm& utc);
void sendReceiverInitialisation(ReceiverPort* port);  // now

}  // namespace corvan
