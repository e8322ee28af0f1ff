#include "platform/qt/guide/qt_http_probe.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace orvane::qt {
namespace {

// Errors before the content errors are the connection's or the proxy's
// (refused, reset, not found, cancelled); from them on they report an answer
// of the server, such as a 404.
constexpr QNetworkReply::NetworkError kFirstAnswerError = QNetworkReply::ContentAccessDenied;

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace

QtHttpProbe::QtHttpProbe(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

bool QtHttpProbe::Request(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!IsWebAddress(url)) return false;

  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // An aborted reply finishes too, with OperationCanceledError.
  QTimer::singleShot(timeLimit_, reply, &QNetworkReply::abort);
  if (!reply->isFinished()) loop.exec();

  const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  return answered &&
         (reply->error() == QNetworkReply::NoError || reply->error() >= kFirstAnswerError);
}

}  // namespace orvane::qt
