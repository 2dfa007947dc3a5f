#include "gps/receiver_port.hpp"

#include "platform/text_format.hpp"

namespace corvan {

std::vector<std::string> receiverInitialisation(const std::tm& utc) {
    return {
        "$IIGPQ,DEROZU*",
        "$PRWIINIT,V,,,4151.9400,N,06959.8600,W,100.0,0.0,M,0.0,T," +
            formatText("%02d%02d%02d,%02d%02d%02d*", utc.tm_hour, utc.tm_min, utc.tm_sec,
                       utc.tm_mday, utc.tm_mon + 1, utc.tm_year % 100),
    };
}

void sendReceiverInitialisation(ReceiverPort* port, const std::tm& utc) {
    if (port == nullptr) {
        return;
    }
    // A receiver takes a sentence when its line ends; without CR LF it would wait forever.
    for (const std::string& sentence : receiverInitialisation(utc)) {
        port->write(sentence + "\r\n");
    }
}

void sendReceiverInitialisation(ReceiverPort* port) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    sendReceiverInitialisation(port, utc);
}

}  // namespace corvan
