#pragma once

#include <string>
#include <string_view>

namespace corvan::test {

// A pseudo-terminal standing in for a serial device: the program opens slavePath() as its
// port, the test plays the device on the master side.
class PseudoTerminal {
  public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    bool valid() const { return master_ >= 0; }

    // What the device sends.
    void send(std::string_view bytes);
    // What the program wrote, waiting up to timeoutMs for at least `atLeast` bytes.
    std::string receive(std::size_t atLeast, int timeoutMs = 2000);
    // Hangs the device up, as when an adapter is pulled.
    void hangUp();

  private:
    int master_ = -1;
    std::string slavePath_;
};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
  public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name_;
};

}  // namespace corvan::test
