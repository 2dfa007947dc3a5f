#include "platform/qt/control_server.hpp"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

namespace corvan {

namespace {
// A longer line is no request of ours: the connection is dropped rather than buffered.
constexpr qint64 maxLine = 4096;
}  // namespace

ControlServer::ControlServer(Answer answer) : answer_(std::move(answer)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] { accept(); });
}

ControlServer::~ControlServer() {
    server_.close();
    if (!path_.empty()) {
        QFile::remove(QString::fromStdString(path_));
    }
}

bool ControlServer::listen(const std::string& path, std::string& error) {
    // A bare name would land in the temporary folder; the socket belongs where it was asked.
    const QString name = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    QLocalServer::removeServer(name);
    if (!server_.listen(name)) {
        error = server_.errorString().toStdString();
        return false;
    }
    path_ = name.toStdString();
    return true;
}

void ControlServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(maxLine);
                const std::string answer = answer_(line.trimmed().toStdString());
                socket->write(QByteArray::fromStdString(answer + "\n"));
            }
            if (socket->bytesAvailable() > maxLine) {
                socket->abort();
            }
        });
    }
}

}  // namespace corvan
