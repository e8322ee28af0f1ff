#include "platform/qt/guide/modem_manager_detector.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace orvane::qt {
namespace {

constexpr const char* kService = "org.freedesktop.ModemManager1";
constexpr const char* kManagerPath = "/org/freedesktop/ModemManager1";
constexpr const char* kModemInterface = "org.freedesktop.ModemManager1.Modem";
// ModemManager answers from memory; a longer wait means it is stuck.
constexpr int kCallTimeLimitMs = 5000;

// The object manager's answer: each object's interfaces and their properties.
using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

// Connections are shared by name in the whole process, so each call takes a
// name no other call can be using.
QString UniqueConnectionName() {
  static std::atomic<unsigned> calls{0};
  return QStringLiteral("orvane-modem-detector-%1").arg(calls++);
}

// ModemManager numbers its modems as they appear; the objects come keyed by
// path, where "Modem/10" sorts before "Modem/2".
unsigned ModemNumber(const QDBusObjectPath& path) { return path.path().section('/', -1).toUInt(); }

std::string NameOf(const QVariantMap& modem) {
  const QString name =
      modem.value("Manufacturer").toString() + ' ' + modem.value("Model").toString();
  return name.trimmed().toStdString();
}

// The modems' names, or nothing when ModemManager cannot be asked.
std::optional<std::vector<std::string>> ListModems(const QDBusConnection& bus) {
  if (!bus.isConnected()) return std::nullopt;
  const QDBusMessage reply = bus.call(
      QDBusMessage::createMethodCall(kService, kManagerPath, "org.freedesktop.DBus.ObjectManager",
                                     "GetManagedObjects"),
      QDBus::Block, kCallTimeLimitMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "a{oa{sa{sv}}}") {
    return std::nullopt;
  }
  ManagedObjects objects;
  reply.arguments().at(0).value<QDBusArgument>() >> objects;

  std::vector<std::pair<unsigned, std::string>> modems;
  for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
    const auto modem = object.value().constFind(kModemInterface);
    if (modem != object.value().cend()) {
      modems.emplace_back(ModemNumber(object.key()), NameOf(*modem));
    }
  }
  std::stable_sort(modems.begin(), modems.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (auto& modem : modems) names.push_back(std::move(modem.second));
  return names;
}

}  // namespace

ModemManagerDetector::ModemManagerDetector(QString busAddress)
    : busAddress_(std::move(busAddress)) {}

bool ModemManagerDetector::GetAvailableModemNames(std::vector<std::string>& names) {
  const QString connectionName = UniqueConnectionName();
  const std::optional<std::vector<std::string>> found =
      ListModems(busAddress_.isEmpty()
                     ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName)
                     : QDBusConnection::connectToBus(busAddress_, connectionName));
  QDBusConnection::disconnectFromBus(connectionName);
  if (!found) return false;
  names = *found;
  return !names.empty();
}

}  // namespace orvane::qt
