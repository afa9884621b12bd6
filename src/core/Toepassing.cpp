#include "core/Toepassing.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"

#include <QEvent>
#include <QMetaEnum>
#include <exception>
#include <functional>

namespace kk {

namespace {

// A failure met while its message shows (a paint of the screen behind the box that fails again)
// is logged only: one box at a time.
bool toontMelding = false;

QByteArray Ontvangernaam(const QObject* ontvanger)
{
    if (!ontvanger) return QByteArrayLiteral("-");
    QByteArray naam = ontvanger->metaObject()->className();
    if (!ontvanger->objectName().isEmpty()) naam += ' ' + ontvanger->objectName().toUtf8();
    return naam;
}

QByteArray Gebeurtenisnaam(const QEvent* e)
{
    const char* soort = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
    return soort ? QByteArray(soort) : QByteArray::number(int(e->type()));
}

void ZegEenmaal(const std::function<void()>& melding)
{
    if (toontMelding) return;
    toontMelding = true;
    try {
        melding();
    } catch (...) {
        // The message itself could not be shown: the log line stands.
    }
    toontMelding = false;
}

} // namespace

Toepassing::Toepassing(int& argc, char** argv) : QApplication(argc, argv) {}

bool Toepassing::notify(QObject* ontvanger, QEvent* e)
{
    try {
        return QApplication::notify(ontvanger, e);
    } catch (const DbFout& f) {
        // The server's state and number tell what went wrong; the statement and the server's
        // text may hold what was typed, and stay out of the log.
        qWarning("Knikkaarten: databasefout opgevangen bij %s (%s): SQLSTATE %s, fout %d%s",
                 Ontvangernaam(ontvanger).constData(), Gebeurtenisnaam(e).constData(), qPrintable(f.sqlstate),
                 f.foutnummer, f.verbindingVerloren ? ", verbinding verbroken" : "");
        ZegEenmaal([&f] { modKnikkaarten::MeldFout(f); });
    } catch (const std::exception& f) {
        qWarning("Knikkaarten: fout opgevangen bij %s (%s): %s", Ontvangernaam(ontvanger).constData(),
                 Gebeurtenisnaam(e).constData(), f.what());
        const QString tekst = QString::fromLocal8Bit(f.what());
        ZegEenmaal([&tekst] {
            MsgBox(QStringLiteral("De handeling is afgebroken door een fout:\n") + tekst, Knoppen::OK, Pictogram::Fout);
        });
    }
    // Said: the event has had its answer.
    return true;
}

} // namespace kk
