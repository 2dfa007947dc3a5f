#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "gps/ccomm.hpp"
#include "gps/comm_sink.hpp"
#include "shell/decoded_input.hpp"
#include "shell/key_sender.hpp"
#include "shell/switch_decoder.hpp"

namespace corvan {

class Host;

// The switch-box and GPS ports of the main window. Each port has its own byte decoder, so
// two ports never mix their lines; port 1 also decodes switch-box messages. Lines and
// status texts arrive on the reader threads: lines go on to the line ring through the
// given callback, status texts wait until the window thread takes them.
class SerialInputs : public CommSink {
  public:
    using LineHandler = std::function<void(std::string_view line)>;

    SerialInputs(Host& host, LineHandler onLine);
    ~SerialInputs() override;
    SerialInputs(const SerialInputs&) = delete;
    SerialInputs& operator=(const SerialInputs&) = delete;

    // Opens a port and starts its reader. A port that cannot be opened is shown with the
    // port layer's text and tried again by retryMissing(); a port number that can never be
    // opened is left out. Returns the port, or null.
    CComm* openPort(unsigned number, unsigned baud, bool gpsHandshake);
    // Called every 100 ms tick (window thread): about once a second, tries the ports that
    // could not be opened again, and reports "PORT n BACK" for each that opens.
    void retryMissing();
    std::size_t missingPorts() const { return missing_.size(); }

    // Status texts that reader threads left for the pilot, oldest first (window thread).
    std::vector<std::string> takeStatus();

    // Stops the readers and clears the ports' queues.
    void closeAll();

    KeySender& keySender() { return keys_; }
    CComm* port(unsigned number);

    void charactersReceived(CComm& port, int waiting) override;
    void deviceLost(CComm& port) override;
    void deviceRestored(CComm& port) override;

  private:
    // Where one port's decoded bytes go.
    class Output : public DecodedInput {
      public:
        explicit Output(SerialInputs& owner) : owner_(owner) {}
        void line(std::string_view text) override { owner_.onLine_(text); }
        void status(std::string_view message) override { owner_.queueStatus(message); }

      private:
        SerialInputs& owner_;
    };

    struct Port {
        std::unique_ptr<CComm> comm;
        std::unique_ptr<SwitchDecoder> decoder;
    };
    struct MissingPort {
        unsigned number;
        unsigned baud;
        bool gpsHandshake;
    };

    // Constructs the port and starts its reader; throws the port layer's failure.
    CComm* start(const MissingPort& wanted);

    void queueStatus(std::string_view message);
    Port* find(const CComm& comm);

    Host& host_;
    LineHandler onLine_;
    KeySender keys_;
    Output output_{*this};
    // By port number, so that a port found later never moves the others while their
    // reader threads look at them.
    std::array<Port, CComm::portCount + 1> ports_;
    std::vector<MissingPort> missing_;
    int ticksToRetry_ = 0;
    std::mutex statusMutex_;
    std::deque<std::string> status_;
};

}  // namespace corvan
