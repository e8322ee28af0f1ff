#include "platform/qt/guide/qt_http_probe.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

namespace orvane::qt {
namespace {

// The longest status line read: a real one is a few dozen bytes.
constexpr qint64 kLongestStatusLine = 8 * 1024;

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// "HTTP/1.1 404" and the like: what any web server says first.
bool IsStatusLine(const QByteArray& line) {
  static const QRegularExpression kStatusLine(QStringLiteral("^HTTP/\\d\\.\\d \\d\\d\\d(\\s|$)"));
  return kStatusLine.match(QString::fromLatin1(line)).hasMatch();
}

QByteArray RequestFor(const QUrl& url) {
  const QByteArray target = url.path(QUrl::FullyEncoded).isEmpty() ? "/" : url.path(QUrl::FullyEncoded).toLatin1();
  const QByteArray query = url.hasQuery() ? "?" + url.query(QUrl::FullyEncoded).toLatin1() : QByteArray();
  return "GET " + target + query + " HTTP/1.1\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() +
         "\r\nUser-Agent: ORVANE Guide\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

}  // namespace

QtHttpProbe::QtHttpProbe(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

bool QtHttpProbe::Request(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!IsWebAddress(url)) return false;
  const QDeadlineTimer deadline(timeLimit_);
  const bool secure = url.scheme() == "https";
  const std::unique_ptr<QTcpSocket> socket =
      secure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
  // Only the status line is kept: a body that never ends, or a header as large as
  // the sender likes, is never held.
  socket->setReadBufferSize(kLongestStatusLine);
  const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
  if (secure) {
    static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(url.host(), port);
    if (!static_cast<QSslSocket*>(socket.get())->waitForEncrypted(static_cast<int>(deadline.remainingTime()))) {
      return false;
    }
  } else {
    socket->connectToHost(url.host(), port);
    if (!socket->waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
  }
  socket->write(RequestFor(url));

  QByteArray received;
  while (!deadline.hasExpired()) {
    received += socket->read(kLongestStatusLine - received.size());
    const qsizetype lineEnd = received.indexOf('\n');
    if (lineEnd >= 0) return IsStatusLine(received.left(lineEnd));
    if (received.size() >= kLongestStatusLine) return false;
    if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      // Closed after a line without its end is still a line.
      return socket->state() != QAbstractSocket::ConnectedState && !deadline.hasExpired() && IsStatusLine(received);
    }
  }
  return false;
}

}  // namespace orvane::qt
