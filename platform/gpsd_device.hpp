#pragma once

#include "platform/gpsd_sentence_filter.hpp"
#include "platform/socket_device.hpp"

namespace corvan {

// A receiver shared through gpsd: "gpsd://HOST[:PORT]" (port 2947 when left out). Opening
// connects over TCP and asks gpsd for the receiver's own sentences; gpsd's reports are
// dropped. When gpsd goes away the device hangs up like an unplugged adapter.
class GpsdDevice final : public SocketDevice {
  public:
    static constexpr std::uint16_t defaultPort = 2947;
    // How long one attempt to connect may take: the reader thread waits on it while a
    // lost gpsd is being looked for.
    static constexpr int connectMs = 2000;

    PortKind kind() const override { return PortKind::gpsd; }
    int open(const std::string& name) override;

  protected:
    Received receive(int fd, std::string& into) override;
    void restart() override { filter_.reset(); }

  private:
    GpsdSentenceFilter filter_;
};

}  // namespace corvan
