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
  // Stall: the head of an answer and part of its body, then nothing.
  enum class Manner { Answer, Stall, Silence, Reset };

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

TEST(QtHttpProbeTest, AnyCompletedAnswerIsTrueAndAnyBrokenRequestFalse) {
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
      {"reset", Manner::Reset, {}, false},
      {"answer cut short by the limit", Manner::Stall, {}, false},
      {"no answer within the limit", Manner::Silence, {}, false},
  };
  QtHttpProbe probe(300ms);
  for (const auto& c : cases) {
    LocalHttpServer server(c.manner, c.answer);
    EXPECT_EQ(probe.Request(server.Address()), c.answered) << c.name;
  }
}

TEST(QtHttpProbeTest, ARefusedOrNonWebAddressIsFalse) {
  QtHttpProbe probe(300ms);
  for (const std::string& address :
       {RefusingAddress(), std::string("ftp://127.0.0.1/"), std::string("file:///etc/hostname"),
        std::string("127.0.0.1"), std::string("")}) {
    EXPECT_FALSE(probe.Request(address)) << address;
  }
}

TEST(QtHttpProbeTest, RequestsFromAThreadOtherThanTheUserInterfaces) {
  LocalHttpServer server(LocalHttpServer::Manner::Answer, "204 No Content");
  QtHttpProbe probe;
  bool answered = false;
  // The server answers on this thread while the worker waits.
  QEventLoop loop;
  std::thread worker([&] {
    answered = probe.Request(server.Address());
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace orvane::qt
