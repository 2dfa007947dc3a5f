#pragma once

#include <QLocalServer>
#include <functional>
#include <string>

namespace corvan {

// A local socket for outside senders, served on the window thread. Every line received is
// answered with one line; only the owner of the program may connect.
class ControlServer {
  public:
    using Answer = std::function<std::string(const std::string& line)>;

    explicit ControlServer(Answer answer);
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    // Listens at path, replacing a socket left over by a program that did not end.
    bool listen(const std::string& path, std::string& error);

  private:
    void accept();

    Answer answer_;
    QLocalServer server_;
    std::string path_;
};

}  // namespace corvan
