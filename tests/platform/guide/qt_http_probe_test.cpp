#include "platform/qt/guide/qt_http_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <thread>

namespace orvane::qt {
namespace {

using namespace std::chrono_literals;

// A web server of the test's own on 127.0.0.1 that meets every request one way.
class LocalHttpServer {
 public:
  // Stall: the head of an answer and part of its body, then nothing. Endless:
  // the head, then a body that never ends. Raw: the answer's bytes as given,
  // then nothing.
  enum class Manner { Answer, Stall, Endless, Raw, Silence, Reset };

  // answer: the status line after "HTTP/1.1 ", with any header lines.
  explicit LocalHttpServer(Manner manner, QByteArray answer = {})
      : manner_(manner), answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Meet(*socket); });
      }
    });
  }

  std::string Address() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/generate_204";
  }

 private:
  void Meet(QTcpSocket& socket) {
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
    socket.readAll();
    switch (manner_) {
      case Manner::Answer:
        socket.write("HTTP/1.1 " + answer_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket.disconnectFromHost();
        break;
      case Manner::Stall:
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nThe first");
        break;
      case Manner::Endless:
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [&socket] {
          if (socket.bytesToWrite() < 1024 * 1024) socket.write(QByteArray(64 * 1024, 'x'));
        });
        break;
      case Manner::Raw:
        socket.write(answer_);
        break;
      case Manner::Silence: break;
      case Manner::Reset: {
        // Closing with a zero linger time sends a reset instead of a goodbye.
        const linger abortive{1, 0};
        setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                   sizeof abortive);
        socket.abort();
        break;
      }
    }
  }

  const Manner manner_;
  const QByteArray answer_;
  QTcpServer server_;
};

// An address on 127.0.0.1 where nothing listens.
std::string RefusingAddress() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const quint16 port = server.serverPort();
  server.close();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// The probe waits on the calling thread; the server answers on this one
// meanwhile, as it would from another machine.
bool RequestFromAnotherThread(QtHttpProbe& probe, const std::string& address) {
  bool answered = false;
  QEventLoop loop;
  std::thread worker([&] {
    answered = probe.Request(address);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  return answered;
}

TEST(QtHttpProbeTest, AnyStatusLineIsTrueAndAnyBrokenRequestFalse) {
  using Manner = LocalHttpServer::Manner;
  const struct {
    const char* name;
    Manner manner;
    QByteArray answer;
    bool answered;
  } cases[] = {
      {"no content", Manner::Answer, "204 No Content", true},
      {"not found", Manner::Answer, "404 Not Found", true},
      {"server error", Manner::Answer, "500 Internal Server Error", true},
      // Followed, the redirect would be refused.
      {"redirect", Manner::Answer,
       "302 Found\r\nLocation: " + QByteArray::fromStdString(RefusingAddress()), true},
      // The status line is the answer: what follows is never waited for.
      {"a body cut short", Manner::Stall, {}, true},
      {"a body that never ends", Manner::Endless, {}, true},
      {"a status line, then nothing", Manner::Raw, "HTTP/1.0 200 OK\r\n", true},
      {"a status line, then a header line that never ends", Manner::Raw,
       "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(1024 * 1024, 'a'), true},
      {"a status line without a reason", Manner::Raw, "HTTP/1.1 204\r\n", true},
      {"another protocol's greeting", Manner::Raw, "SSH-2.0-OpenSSH_9.2\r\n", false},
      {"a first line that never ends", Manner::Raw, "HTTP/1.1 200 " + QByteArray(1024 * 1024, 'a'), false},
      {"reset", Manner::Reset, {}, false},
      {"no answer within the limit", Manner::Silence, {}, false},
      {"half a status line within the limit", Manner::Raw, "HTTP/1.1 2", false},
  };
  QtHttpProbe probe(300ms);
  for (const auto& c : cases) {
    LocalHttpServer server(c.manner, c.answer);
    EXPECT_EQ(RequestFromAnotherThread(probe, server.Address()), c.answered) << c.name;
  }
}

TEST(QtHttpProbeTest, ARefusedOrNonWebAddressIsFalse) {
  QtHttpProbe probe(300ms);
  for (const std::string& address :
       {RefusingAddress(), std::string("ftp://127.0.0.1/"), std::string("file:///etc/hostname"),
        std::string("127.0.0.1"), std::string("")}) {
    EXPECT_FALSE(RequestFromAnotherThread(probe, address)) << address;
  }
}

TEST(QtHttpProbeTest, ThePathAndQueryAreRequestedOfTheHostNamed) {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  QByteArray request;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] {
      request += socket->readAll();
      if (request.contains("\r\n\r\n")) socket->write("HTTP/1.1 204 No Content\r\n\r\n");
    });
  });
  QtHttpProbe probe;
  const std::string port = std::to_string(server.serverPort());
  EXPECT_TRUE(RequestFromAnotherThread(probe, "http://127.0.0.1:" + port + "/nm?check=1"));
  EXPECT_TRUE(request.startsWith("GET /nm?check=1 HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::fromStdString(port) + "\r\n"))
      << request.toStdString();
}

}  // namespace
}  // namespace orvane::qt
